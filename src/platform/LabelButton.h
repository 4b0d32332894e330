#pragma once

#include <QColor>
#include <QLabel>

// A label with a solid back colour that serves as a button: it reports clicks,
// presses, releases and the mouse entering, moving over and leaving it.
class LabelButton : public QLabel {
    Q_OBJECT
  public:
    explicit LabelButton(const QString& text = {}, QWidget* parent = nullptr);

    int Tag = 0;

    void SetBackColor(const QColor& color);
    void SetFontColor(const QColor& color);
    QColor BackColor() const;
    QColor FontColor() const;

  signals:
    void clicked();
    void mouseDown();
    void mouseUp();
    void mouseEnter();
    void mouseMove();
    void mouseLeave();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
