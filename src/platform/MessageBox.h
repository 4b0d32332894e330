#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

// The reader's own messages: modal boxes captioned "Zirvan V2", kept on top.
void ShowInformation(const QString& text);
// The report of an error that ended a handler.
void ShowError(const QString& text);
bool AskYesNo(const QString& text);

// Tests replace the boxes with a recorder; an empty function restores them.
using MessageHook = std::function<void(QMessageBox::Icon icon, const QString& text)>;
void SetMessageHook(MessageHook hook);
