#pragma once

#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>

#include "MainWindowFixture.h"

// A copy of the built content with a commentary note on each of the given ayahs (by
// AyahID), every note filling a page of the file by itself; the page of each note is then
// damaged, so that reading that note fails as a damaged copy of the program fails.
inline void BuildDamagedCopy(const QString& path, std::initializer_list<int> ayahIds) {
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZIRVAN_CONTENT_DB), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // Notes of no ayah first, so that the table's first page points to its other pages and
    // stays whole.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(sqlite3_exec(db,
                               "INSERT INTO t_tafseer (AyahID, Tafseer) "
                               "VALUES (NULL, substr(hex(zeroblob(1500)), 1, 3000))",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    for (int id : ayahIds) {
        const QString note = QStringLiteral("DAMAGED-NOTE-%1-").arg(id).repeated(200).left(3000);
        const QString sql = QStringLiteral(
                                "INSERT INTO t_tafseer (AyahID, SurahID, RefNo, Tafseer, TFTopic) "
                                "SELECT AyahID, SurahID, '1', '%1', '' FROM t_ayah WHERE AyahID=%2")
                                .arg(note)
                                .arg(id);
        ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const qint64 pageSize = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    for (int id : ayahIds) {
        const qint64 at = bytes.indexOf(QStringLiteral("DAMAGED-NOTE-%1-").arg(id).toUtf8());
        ASSERT_GE(at, 0);
        // The page's type byte (the first of its header) set to no kind of page.
        ASSERT_TRUE(file.seek(at / pageSize * pageSize));
        ASSERT_EQ(file.write(QByteArray(1, '\x00')), 1);
    }
}

// A main window over a damaged copy of the content.
class DamagedContentFixture : public MainWindowFixture {
  protected:
    void Damage(std::initializer_list<int> ayahIds) { BuildDamagedCopy(DamagedPath(), ayahIds); }

    // A new window over the damaged copy, as a start of the damaged program.
    TfMain& OpenDamaged() {
        window.reset();
        database.Close();
        database.OpenFile(DamagedPath());
        window = std::make_unique<TfMain>(database);
        return *window;
    }

    QString DamagedPath() const { return folder.filePath(QStringLiteral("damaged.db")); }

    QTemporaryDir folder;
};
