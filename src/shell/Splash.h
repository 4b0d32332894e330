#pragma once

#include <QLabel>
#include <QWidget>

// The borderless window that covers the start, until the main window shows itself.
class TfSplash : public QWidget {
    Q_OBJECT
  public:
    explicit TfSplash(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    void NameContent(const QString& title);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FormCreate();
    void PlaceLabels();
};

extern TfSplash* fSplash;
