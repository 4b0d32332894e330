/*
 * Writes the content into "<out>.part", checks and vacuums it, counts the rows of every table, and
 * only then renames it over the output. Any exception removes the part file and its journal and is
 * rethrown.
 */
#include "BuildDatabase.h"

#include "BuildError.h"
#include "ContentCheck.h"
#include "ContentWriter.h"

#include <QFile>
#include <cstdio>

namespace {

TableRows CountRows(const SqliteFile& file) {
    TableRows rows;
    // Tables come from sqlite_master in rowid order, and each is counted with its own statement.
    Statement tables(file, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    while (tables.Next()) {
        const QString name = tables.Text(0);
        rows.emplace_back(name, QueryInt(file, ("SELECT COUNT(*) FROM " + name).toUtf8()));
    }
    return rows;
}

TableRows WriteAndCheck(const Content& content, const QuranMeta& meta, const QString& path) {
    SqliteFile file(path);
    // With the DELETE journal mode the only side file is "-journal", which is the one removed on
    // failure.
    file.Exec("PRAGMA journal_mode = DELETE");
    file.Exec("PRAGMA synchronous = OFF");
    WriteContent(file, content);
    CheckContent(file, meta);
    // The checks run on the written data before VACUUM; the rows are counted last.
    file.Exec("VACUUM");
    return CountRows(file);
}

}  // namespace

TableRows BuildDatabase(const Content& content, const QuranMeta& meta, const QString& outPath) {
    const QString temp = outPath + ".part";
    // An earlier run's part file and journal are removed first so they do not carry into this
    // build.
    QFile::remove(temp);
    QFile::remove(temp + "-journal");
    try {
        const TableRows rows = WriteAndCheck(content, meta, temp);
        if (std::rename(QFile::encodeName(temp).constData(),
                        QFile::encodeName(outPath).constData()) != 0) {
            // On failure the output is left as it was. The catch below removes the part file.
            throw BuildError(outPath + ": cannot replace it with the new content");
        }
        return rows;
    } catch (...) {
        // WriteAndCheck's SqliteFile is local and has been destroyed before this runs, so its file
        // is closed by the time it is removed.
        QFile::remove(temp);
        QFile::remove(temp + "-journal");
        throw;
    }
}
