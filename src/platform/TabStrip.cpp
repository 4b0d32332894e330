#include "platform/TabStrip.h"

#include <QPainter>

#include "platform/Colors.h"

namespace {
constexpr int kGap = 4;
}

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent) {
    setDrawBase(false);
    setExpanding(false);
}

// Room for the caption at (6, 4) inside the button, and a gap of 4 px between buttons.
QSize TabStrip::tabSizeHint(int index) const {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, tabText(index));
    return {text.width() + 12 + kGap, text.height() + 9};
}

// Each tab is a flat button: filled with the panel colour, framed in the accent colour,
// the caption drawn at (left + 6, top + 4), white when selected and black otherwise.
void TabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    QRect first;
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i).adjusted(0, 0, -kGap, 0);
        if (i == 0) {
            first = r;
        }
        painter.fillRect(r, TColorToQColor(PanelColor));
        painter.setPen(TColorToQColor(AccentColor));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(i == currentIndex() ? Qt::white : Qt::black);
        const QFontMetrics metrics(font());
        painter.drawText(r.left() + 6, r.top() + 4 + metrics.ascent(), tabText(i));
    }
    if (onPainted) {
        onPainted(first);
    }
}
