#include "shell/Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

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

// The window cannot be moved: it is put back over the primary screen.
void TfMain::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (isVisible() && pos() != screen.topLeft()) {
        move(screen.topLeft());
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

void TfMain::CheckAudioFolders() {
    bRecitationAudio = QDir(QStringLiteral("recite_dorsam")).exists();
    if (!bRecitationAudio) {
        ShowInformation(QStringLiteral(
            "Recitation is not abvailable, Please check / copy recite_dorsam folder alongwith "
            "zirvan.exe ..."));
    }
    bTransAudio = QDir(QStringLiteral("trans_urdu")).exists();
    if (!bTransAudio) {
        ShowInformation(QStringLiteral(
            "Urdu translation is not abvailable, Please check / copy trans_urdu folder alongwith "
            "zirvan.exe ..."));
    }
}

// Any failure while filling the lists and views ends the program with a message.
void TfMain::LoadingSequence() {
    try {
        ClampPosition();
        LoadSurahList();
        LoadParaList();
        ShowSurahAtPosition();
        LabelTopicSources();
    } catch (const std::exception& error) {
        ShowInformation(QStringLiteral("The content could not be loaded: %1")
                            .arg(QString::fromUtf8(error.what())));
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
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
    setGeometry(QGuiApplication::primaryScreen()->geometry());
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
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    show();
    raise();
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
