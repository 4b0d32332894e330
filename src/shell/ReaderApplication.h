#pragma once

#include <QApplication>

// The application object of the reader. An error that escapes an event handler is shown
// in the reader's error box and the event ends there; the reader goes on.
class ReaderApplication : public QApplication {
    Q_OBJECT
  public:
    ReaderApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
