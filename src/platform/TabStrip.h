#pragma once

#include <QTabBar>
#include <functional>

// The tab strip of the main window: flat buttons filled with the panel colour and
// framed in the accent colour. Every paint reports the rectangle of the first button,
// so that the header line can be placed in the same row.
class TabStrip : public QTabBar {
    Q_OBJECT
  public:
    explicit TabStrip(QWidget* parent = nullptr);

    // Called on every paint with the rectangle of the first button.
    std::function<void(const QRect& tabRect)> onPainted;

  protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;
};
