#pragma once

#include <QWidget>

// The small window shown over the main window while a long rebuild runs.
class TfWait : public QWidget {
    Q_OBJECT
  public:
    explicit TfWait(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

extern TfWait* fWait;
