#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

#include "Commands.h"
#include "platform/DataPaths.h"

// zirvan-audio: lists the audio sets the reader can play and fetches them into its data folder.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    GetOptions defaults;
    defaults.to = DataFolder();
    defaults.content =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zirvan"));
    const Command command = ParseCommand(QCoreApplication::arguments(), defaults);
    if (!command.error.isEmpty()) {
        err << "zirvan-audio: " << command.error << "\n\n" << Usage;
        return 2;
    }
    return command.name == QLatin1String("list") ? ListSets(out) : GetSet(command.get, out, err);
}
