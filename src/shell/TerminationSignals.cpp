#include "shell/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

#include "platform/MessageBox.h"

namespace {

int signalPipe[2] = {-1, -1};
bool requested = false;

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

// The run loop may not be running yet: a message box of the start-up is closed, later
// ones are not shown, and RunUntilQuit does not enter the loop.
void EndTheRun() {
    requested = true;
    SetMessageHook([](QMessageBox::Icon, const QString&) {});
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
    }
    QCoreApplication::quit();
}

}  // namespace

void QuitOnTerminationSignals() {
    if (signalPipe[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
        EndTheRun();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

bool TerminationRequested() {
    return requested;
}

int RunUntilQuit() {
    return requested ? 0 : QApplication::exec();
}
