/*
 * Every box goes through Show, which hands the icon and text to a set hook instead and answers Ok,
 * so AskYesNo returns false while a hook is set.
 */
#include "platform/MessageBox.h"

namespace {

MessageHook& Hook() {
    // A function-local static exists from first use, whichever function calls it first.
    static MessageHook hook;
    return hook;
}

QMessageBox::StandardButton Show(QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons) {
    if (Hook()) {
        Hook()(icon, text);
        return QMessageBox::Ok;
    }
    QMessageBox box(icon, QStringLiteral("Zirvan V2"), text, buttons);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // exec returns the value of the standard button that was clicked.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void ShowInformation(const QString& text) {
    Show(QMessageBox::Information, text, QMessageBox::Ok);
}

void ShowError(const QString& text) {
    Show(QMessageBox::Critical, text, QMessageBox::Ok);
}

bool AskYesNo(const QString& text) {
    return Show(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void SetMessageHook(MessageHook hook) {
    Hook() = std::move(hook);
}
