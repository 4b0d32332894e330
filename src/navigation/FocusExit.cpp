/*
 * Watches one widget through an event filter that is parented to it, so the filter lives as long
 * as the widget, and runs the stored callback on qualifying focus loss.
 */
#include "navigation/FocusExit.h"

#include <QFocusEvent>
#include <QWidget>

FocusExit::FocusExit(QWidget* widget, std::function<void()> onExit)
    : QObject(widget), onExit_(std::move(onExit)) {
    widget->installEventFilter(this);
}

bool FocusExit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            onExit_();
        }
    }
    // The event is passed on, so the widget still handles its own focus-out.
    return QObject::eventFilter(watched, event);
}
