/*
 * A QLabel that acts as a button: it turns left-button presses and releases, and mouse movement,
 * entry and exit, into signals. Its colours live in the palette's Window and WindowText roles,
 * which each setter changes on a copy that it then sets back.
 */
#include "platform/LabelButton.h"

#include <QMouseEvent>

LabelButton::LabelButton(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Without auto-fill the Window colour set by SetBackColor would not be painted behind the
    // text.
    setAutoFillBackground(true);
    // Tracking makes mouseMove fire even while no button is held.
    setMouseTracking(true);
}

void LabelButton::SetBackColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void LabelButton::SetFontColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor LabelButton::BackColor() const {
    return palette().color(QPalette::Window);
}

QColor LabelButton::FontColor() const {
    return palette().color(QPalette::WindowText);
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit mouseDown();
    }
}

// A click is reported before the release, as the reader's handlers expect.
void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A release outside the label still reports mouseUp but no click.
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    emit mouseUp();
}

void LabelButton::mouseMoveEvent(QMouseEvent*) {
    emit mouseMove();
}

void LabelButton::enterEvent(QEnterEvent*) {
    emit mouseEnter();
}

void LabelButton::leaveEvent(QEvent*) {
    emit mouseLeave();
}
