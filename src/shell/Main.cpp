#include "shell/Main.h"

#include <QCloseEvent>

#include "content/ContentQuery.h"

TfMain* fMain = nullptr;

TfMain::TfMain(ContentDatabase& database, QWidget* parent)
    : QWidget(parent), ABSDatabase1(database), ABSQuery1(std::make_unique<ContentQuery>(database)) {
    setWindowTitle("Zirvan V2");
}

TfMain::~TfMain() = default;

bool TfMain::event(QEvent* event) {
    return QWidget::event(event);
}

void TfMain::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
}
