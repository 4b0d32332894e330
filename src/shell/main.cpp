#include <QApplication>

#include "content/ContentDatabase.h"
#include "shell/Main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ContentDatabase database;
    database.OpenAppended(QCoreApplication::applicationFilePath());
    TfMain window(database);
    window.show();
    return app.exec();
}
