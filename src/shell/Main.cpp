#include "shell/Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "shell/Scale.h"
#include "shell/Splash.h"
#include "shell/StartSound.h"
#include "shell/Wait.h"
#include "views/RichText.h"

TfMain* fMain = nullptr;

namespace {

const QEvent::Type kShowMainEvent = static_cast<QEvent::Type>(QEvent::User + WM_SHOWMAIN);

// A window manager puts a new window on screen, in its frame, some moments after it is
// shown; this waits for that, a short while at most.
void WaitUntilMapped(QWidget* window) {
    QElapsedTimer waited;
    waited.start();
    while (window->windowHandle() != nullptr && !window->windowHandle()->isExposed() &&
           waited.elapsed() < 500) {
        QThread::msleep(5);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace

TfMain::TfMain(ContentDatabase& database, QWidget* parent)
    : QWidget(parent), ABSDatabase1(database), ABSQuery1(std::make_unique<ContentQuery>(database)) {
    fMain = this;
    setWindowTitle(QStringLiteral("Zirvan V2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    CreateControls();
    FormCreate();
}

TfMain::~TfMain() {
    FormDestroy();
    if (fMain == this) {
        fMain = nullptr;
    }
}

void TfMain::PostShowMain() {
    QCoreApplication::postEvent(this, new QEvent(kShowMainEvent));
}

bool TfMain::event(QEvent* event) {
    if (event->type() == kShowMainEvent) {
        ShowMain();
        return true;
    }
    return QWidget::event(event);
}

// Closing the window by its close box or by "Exit" ends the run; shutdown follows
// when the window is destroyed.
void TfMain::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}

// The window cannot be moved: it is put back over the primary screen. A window manager
// that frames the window moves it when it puts the frame around it; the window with its
// frame is then fitted to the screen once more.
void TfMain::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!isVisible()) {
        return;
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (FrameBorder() != fittedBorder_) {
        PlaceOverScreen();
    } else if (pos() != area.topLeft()) {
        move(area.topLeft());
    }
}

QMargins TfMain::FrameBorder() const {
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The window with its frame covers the primary screen, less the desktop's own panels, so
// that no part of it is hidden behind the screen's edges.
void TfMain::PlaceOverScreen() {
    fittedBorder_ = FrameBorder();
    const QRect client =
        QGuiApplication::primaryScreen()->availableGeometry().marginsRemoved(fittedBorder_);
    if (geometry() != client) {
        setGeometry(client);
    }
}

// B: the creation sequence.
void TfMain::FormCreate() {
    BeginStartSound();
    RegisterFonts();
    lvSurah->setLayoutDirection(Qt::RightToLeft);
    lvPara->setLayoutDirection(Qt::RightToLeft);
    tvTopics->setLayoutDirection(Qt::RightToLeft);
    if (!ABSDatabase1.IsOpen()) {
        ABSDatabase1.OpenAppended(QCoreApplication::applicationFilePath());
    }
    LoadSettings();
    LoadTransChooser();
    LoadScriptChooser();
    PlaceControls();
    ShowPage(0);
    cbArabic->setCurrentIndex(iScript);
    cbTrans->setCurrentIndex(iTrans);
    iPageNo = -1;
    chkPagedView->setChecked(iPagedView != 0);
    CheckAudioFolders();
    LoadingSequence();
    ApplyStartPositions();
}

// Any failure while filling the lists and views ends the program with a message.
void TfMain::LoadingSequence() {
    try {
        LoadSurahList();
        LoadParaList();
        ShowStartPosition();
        LabelTopicSources();
    } catch (const std::exception& error) {
        ShowInformation(QStringLiteral("The content could not be loaded: %1")
                            .arg(QString::fromUtf8(error.what())));
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    }
}

// A stored position that cannot be shown gives way to the first ayah of the Quran.
void TfMain::ShowStartPosition() {
    try {
        ClampPosition();
        ShowSurahAtPosition();
    } catch (const std::exception& error) {
        if (iSurah == 1 && iAyah == 1) {
            throw;
        }
        ShowInformation(QStringLiteral("The reading position %1:%2 could not be shown (%3). The "
                                       "reader starts at 1:1.")
                            .arg(iSurah)
                            .arg(iAyah)
                            .arg(QString::fromUtf8(error.what())));
        iSurah = 1;
        iAyah = 1;
        ShowSurahAtPosition();
    }
}

// A stored position without a row is brought into the surah's range.
void TfMain::ClampPosition() {
    ABSQuery1->SetSQL(QStringLiteral("SELECT Ayah FROM t_surah WHERE SurahID=%1").arg(iSurah));
    ABSQuery1->Open();
    const int count = ABSQuery1->FieldByName(QStringLiteral("Ayah")).AsInteger();
    ABSQuery1->Close();
    iAyah = qBound(1, iAyah, qMax(1, count));
}

// B.13 and B.14: slider positions (their change handlers run as if moved by hand),
// then the audio check boxes from the stored mode.
void TfMain::ApplyStartPositions() {
    mpVolume->setValue(iVolume);
    trkAyah->setValue(iZoomAyah);
    trkTrans->setValue(iZoomTrans);
    SetRichZoom(richAyah, iZoomAyah);
    SetRichZoom(richTrans, iZoomTrans);
    switch (iRecitation) {
        case rmBoth:
            chkRecitation->setChecked(true);
            chkTranslation->setChecked(true);
            break;
        case rmRecitation:
            chkRecitation->setChecked(true);
            chkTranslation->setChecked(false);
            break;
        case rmTranslation:
            chkRecitation->setChecked(false);
            chkTranslation->setChecked(true);
            break;
        case rmNone:
            chkRecitation->setChecked(false);
            chkTranslation->setChecked(false);
            break;
        default:
            break;
    }
}

namespace {

// A hidden widget holds back its resize events until it is shown, so the splitters would not
// place their panes; this delivers them now, from the window down. A stack of pages sizes
// only its current page, so every page is given the stack's size too.
void DeliverPendingResizes(QWidget* widget) {
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resize(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resize);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    if (widget->layout() != nullptr) {
        widget->layout()->activate();
    }
    if (auto* pages = qobject_cast<QStackedWidget*>(widget)) {
        for (int i = 0; i < pages->count(); ++i) {
            pages->widget(i)->setGeometry(pages->contentsRect());
        }
    }
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            DeliverPendingResizes(child);
        }
    }
}

}  // namespace

// B.9, with the hidden window first at the size it will be shown at, and its controls laid
// out at theirs afterwards, so that the views wrap, and colour their line heads, at their
// real widths from the first build on.
void TfMain::PlaceControls() {
    PlaceOverScreen();
    ScaleControls();
    DeliverPendingResizes(this);
}

// C: the show message places the window over the primary screen, on top, and shows it once
// the start sound has been played; the splash stays until then.
void TfMain::ShowMain() {
    if (StartSoundPlaying()) {
        AfterStartSound(this, [this] { PostShowMain(); });
        return;
    }
    PlaceOverScreen();
    const bool firstShow = !isVisible();
    show();
    raise();
    // The frame a window manager gives the window is known once it is on screen.
    if (firstShow) {
        WaitUntilMapped(this);
        PlaceOverScreen();
    }
    if (fSplash != nullptr) {
        fSplash->hide();
        fSplash->close();
    }
    if (iPara > 0 && lvPara->currentItem() != nullptr) {
        lvPara->scrollToItem(lvPara->currentItem());
    }
    lstPRaku->setCurrentRow(lstPRaku->Tag - 1);
}

// E: the shutdown sequence, run once when the window is destroyed.
void TfMain::FormDestroy() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    StopStartSound();
    SaveSettings();
    RemoveFonts();
    SearchWords.clear();
    ABSQuery1->Close();
    ABSDatabase1.Close();
}

// The wait window is painted at once; the disabled window is not, as it is painted again
// when the work is done.
void TfMain::BeginWait() {
    if (fWait != nullptr) {
        const QRect main = geometry();
        fWait->move(main.center() - fWait->rect().center());
        fWait->show();
    }
    setUpdatesEnabled(false);
    setEnabled(false);
    QCoreApplication::processEvents();
    // The work that follows would keep the wait window from being painted.
    if (fWait != nullptr) {
        WaitUntilMapped(fWait);
        fWait->repaint();
    }
}

void TfMain::EndWait() {
    setEnabled(true);
    setUpdatesEnabled(true);
    if (fWait != nullptr) {
        fWait->close();
    }
}

void TfMain::lblExitClick() {
    close();
}

// A page's show handler runs when the page becomes the one shown.
void TfMain::ShowPage(int index) {
    // The tab strip reports its own change back here, so the page may already be current.
    PageControl1->setCurrentIndex(index);
    const int previous = Pages->currentIndex();
    if (previous == index) {
        return;
    }
    Pages->setCurrentIndex(index);
    if (previous == 1) {
        TabSheet2Hide();
    }
    switch (index) {
        case 0:
            TabSheet1Show();
            break;
        case 1:
            TabSheet2Show();
            break;
        case 2:
            TabSheet3Show();
            break;
        case 3:
            TabSheet4Show();
            break;
    }
}
