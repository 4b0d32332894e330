#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

#include "Commands.h"

// zirvan-audio: lists the audio sets the reader can play and fetches them into its data folder.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The reader's names, so that the data folder is the reader's own.
    QCoreApplication::setOrganizationName(QStringLiteral("Zirvan"));
    QCoreApplication::setApplicationName(QStringLiteral("ZirvanV2"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    GetOptions defaults;
    defaults.to = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    defaults.content =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zirvan"));
    const Command command = ParseCommand(QCoreApplication::arguments(), defaults);
    if (!command.error.isEmpty()) {
        err << "zirvan-audio: " << command.error << "\n\n" << Usage;
        return 2;
    }
    return command.name == QLatin1String("list") ? ListSets(out) : GetSet(command.get, out, err);
}
