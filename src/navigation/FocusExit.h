#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs `onExit` when the keyboard focus leaves `widget` for another control of the
// program (not when the whole window is deactivated or a pop-up opens).
class FocusExit : public QObject {
  public:
    FocusExit(QWidget* widget, std::function<void()> onExit);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> onExit_;
};
