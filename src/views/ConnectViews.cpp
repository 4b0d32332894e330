#include <QTimer>

#include "platform/MessageBox.h"
#include "shell/Main.h"

// Wiring of the view controls. A zoom bar stores its position at once and zooms its
// views once the moves queued behind it are done: a long surah is laid out again for
// every zoom step, so a run of steps is taken as one.
namespace {

void CoalesceChanges(QSlider* bar, QObject* owner, std::function<void(int)> store,
                     std::function<void()> change) {
    bar->setTracking(false);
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
    connect(cbArabic, &QComboBox::activated, this, [this] { cbArabicSelect(); });
    connect(cbTrans, &QComboBox::activated, this, [this] { cbTransSelect(); });
    connect(chkPagedView, &QCheckBox::clicked, this, [this] { chkPagedViewMouseUp(); });
    CoalesceChanges(
        trkAyah, this, [this](int v) { iZoomAyah = v; }, [this] { trkAyahChange(); });
    CoalesceChanges(
        trkTrans, this, [this](int v) { iZoomTrans = v; }, [this] { trkTransChange(); });
}

// A rebuild runs in the wait bracket; if it fails, the window is enabled again and the
// reader is told.
void TfMain::WithWait(const std::function<void()>& work) {
    BeginWait();
    try {
        work();
    } catch (const std::exception& error) {
        EndWait();
        ShowInformation(
            QStringLiteral("The text could not be shown: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    EndWait();
}
