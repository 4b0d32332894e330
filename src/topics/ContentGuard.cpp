/*
 * Catches content errors thrown by a handler and shows them as an information message; any other
 * exception passes on.
 */
#include "topics/ContentGuard.h"

#include <exception>

#include "content/ContentDatabase.h"
#include "platform/MessageBox.h"

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const ContentError& error) {
        ShowInformation(QStringLiteral("This text could not be read from the content: %1")
                            .arg(QString::fromUtf8(error.what())));
    }
}
