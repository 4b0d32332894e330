#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A small content database for cases the built content lacks: the reader's schema plus
// the given statements, in a file of `dir`. `withSchema` false starts from nothing.
inline QString BuildSqlFixture(const QTemporaryDir& dir, const QString& statements,
                               bool withSchema = true) {
    QString script = statements;
    if (withSchema) {
        QFile schema(QStringLiteral(ZIRVAN_SOURCE_DIR "/tools/content/Schema.sql"));
        EXPECT_TRUE(schema.open(QIODevice::ReadOnly));
        script = QString::fromUtf8(schema.readAll()) + statements;
    }
    const QString path = dir.filePath(QStringLiteral("fixture.db"));
    QFile::remove(path);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return path;
}
