/*
 * Tests ContentDatabase opening the built SQLite content, either as a plain file or appended to a
 * program, and ContentQuery reading rows, fields and errors from it. AppendImage writes the layout
 * OpenAppended looks for: program bytes, the image, a marker and the image's offset. The query
 * tests open the file directly in SetUp and reuse one query, calling SetSQL then Open for each
 * statement.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"

namespace {

// Writes program bytes, the database and the trailer as the build does.
QString AppendImage(const QTemporaryDir& dir, const QByteArray& program, const QByteArray& image) {
    // The trailer is the marker text and then the image's start offset as eight big-endian bytes;
    // for a 5000-byte program that is 00 00 00 00 00 00 13 88.
    QByteArray bytes = program;
    const quint64 offset = static_cast<quint64>(bytes.size());
    bytes += image;
    bytes += "Start-Of-SQLite3-";
    for (int shift = 56; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((offset >> shift) & 0xFF);
    }
    const QString path = dir.filePath(QStringLiteral("program"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray ContentImage() {
    // The path is set when the tests are built; an unopened file reads as an empty array.
    QFile file(QStringLiteral(ZIRVAN_CONTENT_DB));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

int CountAyahs(ContentDatabase& database) {
    ContentQuery query(database);
    query.SetSQL(QStringLiteral("SELECT COUNT(*) AS AyahCount FROM t_ayah"));
    query.Open();
    return query.FieldByName(QStringLiteral("AyahCount")).AsInteger();
}

}  // namespace

TEST(ContentDatabase, OpensTheImageAppendedToAProgram) {
    QTemporaryDir dir;
    ContentDatabase database;
    database.OpenAppended(AppendImage(dir, QByteArray(5000, '\x7f'), ContentImage()));
    // 6236 rows in t_ayah shows the whole image was found past the 5000 filler bytes.
    EXPECT_EQ(CountAyahs(database), 6236);
}

TEST(ContentDatabase, RefusesMissingAbsentAndDamagedImages) {
    QTemporaryDir dir;
    const QByteArray image = ContentImage();
    QByteArray damaged = image;
    // Overwriting the first 16 bytes breaks the SQLite header while the trailer stays valid.
    damaged.replace(0, 16, QByteArray(16, 'x'));  // no SQLite header
    const QString missing = dir.filePath(QStringLiteral("nothing-here"));
    const QString plainProgram = dir.filePath(QStringLiteral("plain"));
    QFile plain(plainProgram);
    plain.open(QIODevice::WriteOnly);
    plain.write(QByteArray(4096, '\x7f'));
    plain.close();

    ContentDatabase database;
    // No file, no trailer, a damaged header and an image cut to a third each raise ContentError,
    // and none leaves the database open.
    EXPECT_THROW(database.OpenAppended(missing), ContentError);
    EXPECT_THROW(database.OpenAppended(plainProgram), ContentError);
    EXPECT_THROW(database.OpenAppended(AppendImage(dir, "prog", damaged)), ContentError);
    EXPECT_THROW(database.OpenAppended(AppendImage(dir, "prog", image.left(image.size() / 3))),
                 ContentError);
    EXPECT_FALSE(database.IsOpen());
}

class ContentQueryTest : public ::testing::Test {
  protected:
    void SetUp() override { database.OpenFile(QStringLiteral(ZIRVAN_CONTENT_DB)); }
    ContentDatabase database;
    ContentQuery query{database};
};

TEST_F(ContentQueryTest, UnorderedListsComeInKeyOrder) {
    query.SetSQL(QStringLiteral("SELECT ParaID, ParaName, Raku, SurahNo, AyahNo FROM t_paras"));
    query.Open();
    // No ORDER BY, yet rows must come in ParaID order 1 to 30; Next runs in the loop step, and
    // "paraid" matches regardless of case.
    for (int para = 1; para <= 30; ++para, query.Next()) {
        ASSERT_FALSE(query.Eof());
        EXPECT_EQ(query.FieldByName(QStringLiteral("paraid")).AsInteger(), para);
    }
    EXPECT_TRUE(query.Eof());
    query.SetSQL(QStringLiteral("SELECT SurahID, SurahNameU, Ayah, Raku, Nazool FROM t_surah"));
    query.Open();
    EXPECT_EQ(query.RecordCount(), 114);
    EXPECT_EQ(query.Fields(1).AsString(), QStringLiteral("1"));
}

TEST_F(ContentQueryTest, NullReadsAsEmptyOrZeroAndCountOfNothingIsOneRow) {
    query.SetSQL(QStringLiteral(
        "SELECT NULL AS tfTopic, NULL AS N FROM t_ayah WHERE SurahID=1 AND AyahNo=1"));
    query.Open();
    // Column names match regardless of case; NULL reads as an empty string or 0.
    EXPECT_EQ(query.FieldByName(QStringLiteral("TFTopic")).AsString(), QString());
    EXPECT_EQ(query.FieldByName(QStringLiteral("n")).AsInteger(), 0);
    query.SetSQL(QStringLiteral(
        "SELECT COUNT(*) AS AyahCount FROM t_ayah WHERE Ayah1Simple LIKE '%nothing at all%'"));
    query.Open();
    // COUNT over no matching rows still gives one row, holding 0.
    EXPECT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName(QStringLiteral("AyahCount")).AsInteger(), 0);
}

TEST_F(ContentQueryTest, SubStringCountsFromOneAndClampsTheStart) {
    struct Case {
        const char* call;
        const char* result;
    } cases[] = {
        {"SubString('abcdef',0,3)", "abc"}, {"SubString('abcdef',1,3)", "abc"},
        {"SubString('abcdef',3,2)", "cd"},  {"SubString('abc',1,70)", "abc"},
        {"SubString('abc',-5,2)", "ab"},
    };
    // SubString counts from 1; a start of 0 or below reads from the first character and a length
    // past the end stops there, so ('abc', -5, 2) gives "ab".
    for (const Case& c : cases) {
        query.SetSQL(QStringLiteral("SELECT %1 AS R").arg(QString::fromLatin1(c.call)));
        query.Open();
        EXPECT_EQ(query.FieldByName(QStringLiteral("R")).AsString(), QString::fromLatin1(c.result))
            << c.call;
    }
}

TEST_F(ContentQueryTest, AStatementTheContentCannotAnswerRaisesContentError) {
    query.SetSQL(QStringLiteral("SELECT nonsense FROM nowhere"));
    EXPECT_THROW(query.Open(), ContentError);
    // A failed Open leaves the query inactive.
    EXPECT_FALSE(query.Active());
}

TEST_F(ContentQueryTest, QuotedTextNeverEndsTheLiteral) {
    // Quote gives text to place between the statement's own quotes; the typed apostrophes must
    // stay inside the literal, so the statement runs and matches nothing.
    const QString typed = QStringLiteral("it's' OR '1'='1");
    query.SetSQL(QStringLiteral("SELECT COUNT(*) AS N FROM t_ayah WHERE ET LIKE '%%1%'")
                     .arg(ContentQuery::Quote(typed)));
    ASSERT_NO_THROW(query.Open());
    EXPECT_EQ(query.FieldByName(QStringLiteral("N")).AsInteger(), 0);
}
