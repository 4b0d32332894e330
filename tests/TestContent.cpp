/*
 * Builds one writable copy of the built content database per test process, with one extra row in
 * t_source, and hands out its path. The copy lives in a temporary folder that lasts until the
 * process ends.
 */
#include "TestContent.h"

#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns an empty string when the copy or the insert fails, so callers get an empty path instead
// of a half-built file.
QString Build(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("content.db"));
    if (!QFile::copy(QStringLiteral(ZIRVAN_CONTENT_DB), path)) {
        return {};
    }
    // Gives the owner write access so SQLite can insert into the copy even if it came out
    // read-only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    const bool written = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK &&
                         sqlite3_exec(db,
                                      "INSERT INTO t_source VALUES ('indopak', 'Indo-Pak text', "
                                      "'the Uthmani text in the Indo-Pak column', 'tests only')",
                                      nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return written ? path : QString();
}

}  // namespace

QString TestContentPath() {
    // As static locals, the folder is made and Build runs on the first call only, so every later
    // call returns the same copy.
    static const QTemporaryDir dir;
    static const QString path = Build(dir);
    return path;
}
