#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

// First stage: writes the empty schema.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int outAt = args.indexOf("--out");
    if (outAt < 0 || outAt + 1 >= args.size()) {
        std::fprintf(stderr, "usage: zirvan-content --npm DIR --out FILE\n");
        return 2;
    }
    QFile::remove(args[outAt + 1]);
    QFile schema(ZIRVAN_SCHEMA_FILE);
    if (!schema.open(QIODevice::ReadOnly)) {
        return 1;
    }
    sqlite3* db = nullptr;
    sqlite3_open(args[outAt + 1].toUtf8().constData(), &db);
    const int rc = sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 1;
}
