/*
 * Builds the wait window: a fixed-size, frameless, always-on-top tool window filled with one
 * colour, holding a white loading line and a 2 px frame painted inside it.
 */
#include "shell/Wait.h"

#include <QLabel>
#include <QPainter>

#include "platform/Colors.h"

TfWait* fWait = nullptr;

TfWait::TfWait(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // Each design size and position gets 2 px of margin on every side, so the design's 575 by 114
    // area becomes 579 by 118.
    setFixedSize(575 + 4, 114 + 4);
    setLayoutDirection(Qt::LeftToRight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, TColorToQColor(12582998));
    setPalette(palette);
    setAutoFillBackground(true);
    auto* label = new QLabel(QStringLiteral("Loading... please wait!"), this);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(20);
    label->setFont(font);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(labelPalette);
    label->setGeometry(2 + 184, 2 + 48, 203 + 40, 24);
}

// The frame: an unfilled rectangle in the active-border colour, 2 px wide.
void TfWait::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
    painter.drawRect(2 + 16, 2 + 16, 537, 81);
}
