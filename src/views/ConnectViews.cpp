#include <QTimer>

#include "platform/MessageBox.h"
#include "platform/RichEdit.h"
#include "shell/Main.h"

// Wiring of the view controls and the direction of the Arabic view. A zoom bar zooms while it is
// dragged: it stores its position at once and zooms its views once the moves queued behind it
// are done, since a long surah is laid out again for every zoom step, so a run of steps is
// taken as one.
namespace {

void CoalesceChanges(QSlider* bar, QObject* owner, std::function<void(int)> store,
                     std::function<void()> change) {
    auto* pending = new QTimer(owner);
    pending->setSingleShot(true);
    pending->setInterval(0);
    QObject::connect(pending, &QTimer::timeout, owner, std::move(change));
    QObject::connect(bar, &QSlider::valueChanged, owner,
                     [store = std::move(store), pending](int v) {
                         store(v);
                         pending->start();
                     });
}

}  // namespace

void TfMain::ConnectViews() {
    // The Arabic view reads right to left, as the page it stands on; its font kinds leave
    // the direction as it is.
    richAyah->SetDirection(Qt::RightToLeft);
    connect(cbArabic, &QComboBox::activated, this, [this] { cbArabicSelect(); });
    connect(cbTrans, &QComboBox::activated, this, [this] { cbTransSelect(); });
    connect(chkPagedView, &QCheckBox::clicked, this, [this] { chkPagedViewMouseUp(); });
    CoalesceChanges(
        trkAyah, this, [this](int v) { iZoomAyah = v; }, [this] { trkAyahChange(); });
    CoalesceChanges(
        trkTrans, this, [this](int v) { iZoomTrans = v; }, [this] { trkTransChange(); });
}

// A rebuild runs in the wait bracket; if it fails, the window is enabled again, the
// reader is told, and the position goes back to where the views were.
void TfMain::WithWait(const std::function<void()>& work) {
    BeginWait();
    try {
        work();
    } catch (const std::exception& error) {
        GoBackToShownPosition();
        EndWait();
        ShowInformation(
            QStringLiteral("The text could not be shown: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    EndWait();
}

void TfMain::KeepShownPosition() {
    shownSurah_ = iSurah;
    shownAyah_ = iAyah;
}

// The lists and views are built again for the position they showed before; should that
// fail too, the error has been reported once already.
void TfMain::GoBackToShownPosition() {
    iSurah = shownSurah_;
    iAyah = shownAyah_;
    try {
        ShowSurahAtPosition();
    } catch (const std::exception&) {
        // Reported with the failure that led here.
    }
}
