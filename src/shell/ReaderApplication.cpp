/*
 * Catches any exception thrown while an event is delivered, shows its message (or a generic one)
 * in an error box, and reports the event as unhandled.
 */
#include "shell/ReaderApplication.h"

#include <exception>

#include "platform/MessageBox.h"

ReaderApplication::ReaderApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ReaderApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(QStringLiteral("An unknown error occurred."));
    }
    return false;
}
