#include <QGuiApplication>
#include <QScreen>

#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"
#include "content/ContentSources.h"
#include "platform/MessageBox.h"
#include "shell/Main.h"
#include "shell/ReaderApplication.h"
#include "shell/Scale.h"
#include "shell/Splash.h"
#include "shell/TerminationSignals.h"
#include "shell/Wait.h"

namespace {

void ComputeScreenFactors() {
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    const ScaleFactors factors = ComputeScale(desktop.width(), desktop.height());
    ScaleX = factors.x;
    ScaleY = factors.y;
    ScaleFont = factors.font;
}

}  // namespace

// The splash covers the start; the main window shows itself when its first show
// message is taken from the queue. A missing or damaged content image ends the start
// with a message.
int main(int argc, char** argv) {
    ReaderApplication app(argc, argv);
    // The names give the data folder (~/.local/share/Zirvan/ZirvanV2), the window's class
    // ("ZirvanV2", the desktop entry's StartupWMClass) and, on Wayland, the desktop entry.
    QApplication::setOrganizationName(QStringLiteral("Zirvan"));
    QApplication::setApplicationName(QStringLiteral("ZirvanV2"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zirvan.Zirvan"));
    ComputeScreenFactors();
    TfSplash splash;
    fSplash = &splash;
    splash.show();
    splash.repaint();
    QuitOnTerminationSignals();
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, &QCoreApplication::quit);

    ContentDatabase database;
    try {
        database.OpenAppended(QCoreApplication::applicationFilePath());
    } catch (const ContentError& error) {
        splash.hide();
        ShowInformation(QStringLiteral("The reader's content could not be opened (%1). Please "
                                       "reinstall Zirvan.")
                            .arg(QString::fromUtf8(error.what())));
        return 1;
    }
    ContentQuery query(database);
    splash.NameContent(ContentTitle(query));
    splash.repaint();
    TfMain window(database);
    TfWait wait;
    fWait = &wait;
    const int status = RunUntilQuit();
    fWait = nullptr;
    fSplash = nullptr;
    return status;
}
