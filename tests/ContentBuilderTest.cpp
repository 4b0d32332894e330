/*
 * Checks the content builder in two ways. The database it built from the npm packages is opened at
 * ZIRVAN_CONTENT_DB and read through Rows and One, and it must hold the whole Quran with the
 * expected counts, rows, texts, numbering, sources and topics. Other tests call the text helpers,
 * DeriveSections, ParseQuranMeta, ReadQuranJson and BuildDatabase directly on small inputs. Where
 * those inputs do not fit, they expect a BuildError whose message names the file and the reason.
 * The database tests need that file built before they run, and each query opens its own
 * connection, so no test leaves query state for another.
 */
#include "AyahText.h"
#include "BuildDatabase.h"
#include "BuildError.h"
#include "QuranJson.h"
#include "QuranMeta.h"
#include "Sections.h"
#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Rows of a statement on the content built from the npm packages, as texts.
std::vector<QStringList> Rows(const QString& sql) {
    // Each call opens the built file afresh, so a statement that fails or is left open cannot
    // disturb the next test's query.
    ContentDatabase db;
    db.OpenFile(ZIRVAN_CONTENT_DB);
    ContentQuery q(db);
    q.SetSQL(sql);
    q.Open();
    std::vector<QStringList> rows;
    for (; !q.Eof(); q.Next()) {
        QStringList row;
        // The column count is never asked for: fields are read from 1 upward until Fields throws
        // ContentError. A statement selecting three columns gives a row of three strings, and the
        // first selected column lands at index 0.
        for (int i = 1;; ++i) {
            try {
                row << q.Fields(i).AsString();
            } catch (const ContentError&) {
                break;
            }
        }
        rows.push_back(row);
    }
    q.Close();
    return rows;
}

// First field of the first row, as text.
QString One(const QString& sql) {
    const auto rows = Rows(sql);
    // An empty result gives an empty string rather than an out-of-range read, so toInt on it
    // yields 0 and the comparison fails with a message instead of crashing.
    return rows.empty() || rows[0].isEmpty() ? QString() : rows[0][0];
}

}  // namespace

// The npm packages alone fill the Quran tables; commentary and hadith come from other inputs, so
// their tables must be empty here.
TEST(ContentBuilderNpm, TablesHoldTheWholeQuran) {
    const struct {
        const char* table;
        int rows;
    } cases[] = {{"t_ayah", 6236}, {"t_surah", 114}, {"t_paras", 30},
                 {"t_about", 3},   {"t_tafseer", 0}, {"t_hadith", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(One(QString("SELECT COUNT(*) FROM %1").arg(c.table)).toInt(), c.rows) << c.table;
    }
    // Rukus are counted once per para and once per surah; both totals being 556 shows no ruku is
    // dropped or counted under two paras or two surahs.
    EXPECT_EQ(One("SELECT SUM(Raku) FROM t_paras").toInt(), 556);
    EXPECT_EQ(One("SELECT SUM(Raku) FROM t_surah").toInt(), 556);
}

TEST(ContentBuilderNpm, FirstAndLastRows) {
    // AyahID runs across the whole Quran while AyahNo restarts in each surah, so ID 6236 is ayah 6
    // of surah 114.
    EXPECT_EQ(Rows("SELECT AyahID, SurahID, AyahNo FROM t_ayah WHERE AyahID = 1")[0],
              QStringList({"1", "1", "1"}));
    EXPECT_EQ(Rows("SELECT AyahID, SurahID, AyahNo FROM t_ayah WHERE AyahID = 6236")[0],
              QStringList({"6236", "114", "6"}));
    // No ORDER BY here or for the paras below, so front, back and the index loop also check that
    // rows are stored in ID order.
    const auto surahs = Rows("SELECT SurahID, Ayah, Raku, Nazool, SurahNameE FROM t_surah");
    ASSERT_EQ(surahs.size(), 114u);
    EXPECT_EQ(surahs.front(), QStringList({"1", "7", "1", "Makkah", "Al-Fatihah (The Opener)"}));
    EXPECT_EQ(surahs[1], QStringList({"2", "286", "40", "Madinah", "Al-Baqarah (The Cow)"}));
    EXPECT_EQ(surahs.back(), QStringList({"114", "6", "1", "Makkah", "An-Nas (Mankind)"}));
    const auto paras = Rows("SELECT ParaID, ParaName, SurahNo, AyahNo, Raku FROM t_paras");
    ASSERT_EQ(paras.size(), 30u);
    // A para row names its first words, its first surah and ayah, and its ruku count; para 3
    // starting at 2:253 with 17 rukus is what the ruku-crossing test below relies on.
    EXPECT_EQ(paras.front(), QStringList({"1", u"الم"_qs, "1", "1", "17"}));
    EXPECT_EQ(paras[2], QStringList({"3", u"تلك الرسل"_qs, "2", "253", "17"}));
    EXPECT_EQ(paras.back(), QStringList({"30", u"عم"_qs, "78", "1", "39"}));
    for (size_t i = 0; i < paras.size(); ++i) {
        EXPECT_EQ(paras[i][0].toInt(), int(i) + 1) << "stored order";
    }
}

TEST(ContentBuilderNpm, NazoolIsMakkahOrMadinah) {
    // Ordering by the text sorts "Madinah" before "Makkah", so rows[0] is Madinah; 28 + 86 = 114
    // shows no other value occurs.
    const auto rows = Rows("SELECT Nazool, COUNT(*) FROM t_surah GROUP BY Nazool ORDER BY Nazool");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], QStringList({"Madinah", "28"}));
    EXPECT_EQ(rows[1], QStringList({"Makkah", "86"}));
    EXPECT_EQ(One("SELECT Nazool FROM t_surah WHERE SurahID = 13"), "Madinah");
}

TEST(ContentBuilderNpm, AyahTextsEndWithTheirNumberInTheScriptsDigits) {
    // Ayah carries the number in the ArabicIndic digits and Ayah1 in the ExtendedArabicIndic ones,
    // matching NumberedAyah in ContentBuilderText below, here both for 255.
    const auto rows = Rows("SELECT Ayah, Ayah1 FROM t_ayah WHERE SurahID = 2 AND AyahNo = 255");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0][0].endsWith(u" \uFD3F\u0662\u0665\u0665\uFD3E"_qs));
    EXPECT_TRUE(rows[0][1].endsWith(u" \uFD3F\u06F2\u06F5\u06F5\uFD3E"_qs));
    // char(0xFD3E) builds the closing bracket from its code point; Ayah must contain it anywhere,
    // Ayah1 must end with it, and all 6236 rows must match both.
    EXPECT_EQ(One("SELECT COUNT(*) FROM t_ayah WHERE Ayah LIKE '%' || char(0xFD3E) || '%' "
                  "AND Ayah1 LIKE '%' || char(0xFD3E)"),
              "6236");
}

TEST(ContentBuilderNpm, SearchTextHasNoMarksAndNoNumber) {
    const auto rows = Rows("SELECT Ayah1Simple FROM t_ayah");
    ASSERT_EQ(rows.size(), 6236u);
    for (const QStringList& row : rows) {
        // Each text is walked by code point via toUcs4, so a character outside the basic plane is
        // tested as one; ASSERT stops the test at the first bad character instead of reporting
        // thousands.
        for (const char32_t c : row[0].toUcs4()) {
            ASSERT_FALSE(IsRemovedMark(c)) << row[0].toStdString();
            // The opening bracket of the number must be absent, which shows the appended ayah
            // number was stripped, not only the marks.
            ASSERT_NE(c, 0xFD3Fu);
        }
    }
    EXPECT_EQ(One("SELECT Ayah1Simple FROM t_ayah WHERE AyahID = 1"), u"بسم اللہ الرحمن الرحیم"_qs);
}

// Ruku 33 of surah 2 begins at 2:249 in para 2 and runs on to 2:253, where para 3 begins;
// it counts to para 2. Ruku 34 (2:254) is the first ruku of para 3.
TEST(ContentBuilderNpm, RukuCrossingAParaCountsToTheParaWhereItBegins) {
    // BETWEEN 248 AND 254 gives seven rows; only 248, 249, 252, 253 and 254 are compared, at
    // indexes 0, 1, 4, 5 and 6. At 253 ParaID is already 3 while ParaRaku stays 2 and PRakuID
    // stays 17; at 254 the numbering within para 3 restarts at 1.
    const auto rows = Rows(
        "SELECT AyahNo, RakuID, PRakuID, ParaID, ParaRaku FROM t_ayah WHERE SurahID = 2 "
        "AND AyahNo BETWEEN 248 AND 254 ORDER BY AyahNo");
    const QStringList expected[] = {{"248", "32", "16", "2", "2"},
                                    {"249", "33", "17", "2", "2"},
                                    {"252", "33", "17", "2", "2"},
                                    {"253", "33", "17", "3", "2"},
                                    {"254", "34", "1", "3", "3"}};
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], expected[0]);
    EXPECT_EQ(rows[1], expected[1]);
    EXPECT_EQ(rows[4], expected[2]);
    EXPECT_EQ(rows[5], expected[3]);
    EXPECT_EQ(rows[6], expected[4]);
    // One row per ruku counted to para 3 with its first ayah. The 17 rows match para 3's count
    // above, and the first is 2:254, so the ruku holding 2:253 is not listed under para 3.
    const auto para3 = Rows(
        "SELECT DISTINCT PRakuID, SurahID, Min(AyahNo) AS ANo FROM t_ayah WHERE ParaRaku=3 "
        "GROUP BY PRakuID, SurahID ORDER BY PRakuID");
    ASSERT_EQ(para3.size(), 17u);
    EXPECT_EQ(para3.front(), QStringList({"1", "2", "254"}));
}

TEST(ContentBuilderNpm, SourcesNameTheTranslatorsOfTheTextsPresent) {
    // Only sources whose text is present are captioned: ET1 has no row in t_source and no ayah has
    // an ET1 text.
    EXPECT_EQ(One("SELECT Caption FROM t_source WHERE Slot = 'UT1'"), "Urdu - Maududi");
    EXPECT_EQ(One("SELECT Caption FROM t_source WHERE Slot = 'ET'"),
              "English - Saheeh International");
    EXPECT_EQ(One("SELECT COUNT(*) FROM t_source WHERE Slot = 'ET1'"), "0");
    EXPECT_EQ(One("SELECT COUNT(*) FROM t_ayah WHERE ET1 <> ''"), "0");
    EXPECT_TRUE(One("SELECT About FROM t_about WHERE AboutID =1").contains("quran-meta"));
    EXPECT_TRUE(One("SELECT About FROM t_about WHERE  AboutID =2").contains("Maududi"));
}

TEST(ContentBuilderText, NumberedAndSimpleForms) {
    const QString text = u"ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ"_qs;
    // A space and the number between the bracket pair are appended; 110 comes out as three digits
    // in reading order.
    EXPECT_EQ(NumberedAyah(text, 2, DigitSet::ArabicIndic), text + u" \uFD3F\u0662\uFD3E"_qs);
    EXPECT_EQ(NumberedAyah(text, 110, DigitSet::ExtendedArabicIndic),
              text + u" \uFD3F\u06F1\u06F1\u06F0\uFD3E"_qs);
    // EndsWithNumber matches the digit set as well as the value. It compares the whole number:
    // text ending in 17 fails for 7, though its last digit is 7.
    EXPECT_TRUE(
        EndsWithNumber(NumberedAyah(text, 7, DigitSet::ArabicIndic), 7, DigitSet::ArabicIndic));
    EXPECT_FALSE(EndsWithNumber(NumberedAyah(text, 7, DigitSet::ArabicIndic), 7,
                                DigitSet::ExtendedArabicIndic));
    EXPECT_FALSE(
        EndsWithNumber(NumberedAyah(text, 17, DigitSet::ArabicIndic), 7, DigitSet::ArabicIndic));
    // SimpleAyah strips diacritics, tatweel, standalone pause and section signs and unusual
    // spaces, and folds letter variants and presentation forms to the plain letters used for
    // search.
    const struct {
        QString in, out;
    } cases[] = {
        {text, u"الحمد للہ رب العلمین"_qs},
        // a pause sign standing alone between words, tatweel, superscript alef, a
        // zero-width space
        {u"عَلَيۡهِمۡ ۚ وَلَا\u200B ٱلضَّـٰٓلِّينَ"_qs, u"علیہم ولا الضلین"_qs},
        // rub el hizb sign and a thin space
        {u"۞ تِلۡكَ\u2009ٱلرُّسُلُ"_qs, u"تلک الرسل"_qs},
        {u"مُوسَىٰ ٱلۡجَنَّةَ أَنۡ إِنَّ"_qs, u"موسی الجنۃ ان ان"_qs},
        // Indo-Pak spellings: a dotless tooth with hamza, swash kaf, a presentation form
        {u"اُولٰٓٮِٕكَ الۡڪِتٰبُ ﻻ"_qs, u"اولئک الکتب لا"_qs},
    };
    for (const auto& c : cases) {
        // The input is printed on failure, since the expected output alone does not show which
        // case broke.
        EXPECT_EQ(SimpleAyah(c.in), c.out) << c.in.toStdString();
    }
}

// Three surahs of 4, 3 and 5 ayahs; rukus at 1, 3, 5, 8, 10; paras at 1 and 4. The ruku
// beginning at ayah 3 runs into para 2 and counts to para 1.
TEST(ContentBuilderSections, RukusCountToTheParaInWhichTheyBegin) {
    // 12 ayahs; surahs start at 1, 5 and 8, rukus at 1, 3, 5, 8 and 10, paras at 1 and 4. Ayah 4
    // is in para 2 (paraID 2), but its ruku began at 3, so paraRaku is 1 and pRakuID 2. Ruku 5
    // opens para 2 with pRakuID 1. Para 1 thus counts rukus 1 and 3, para 2 counts 5, 8 and 10.
    // rakuID restarts in each surah: 1,1,2,2 | 1,1,1 | 1,1,2,2,2.
    const Sections s = DeriveSections(12, {1, 5, 8}, {1, 3, 5, 8, 10}, {1, 4});
    EXPECT_EQ(s.rakuID, std::vector<int>({1, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(s.paraID, std::vector<int>({1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(s.paraRaku, std::vector<int>({1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(s.pRakuID, std::vector<int>({1, 1, 2, 2, 1, 1, 1, 2, 2, 3, 3, 3}));
    EXPECT_EQ(s.paraRukuCount, std::vector<int>({2, 3}));
    EXPECT_EQ(s.surahRukuCount, std::vector<int>({2, 1, 2}));
}

TEST(ContentBuilderSections, RejectsAStructureThatDoesNotFit) {
    // Rejected in turn: surah 2 (ayah 5) not opening a ruku, a first ruku not at ayah 1, a
    // repeated ruku start, and a para start beyond the 12 ayahs.
    EXPECT_THROW(DeriveSections(12, {1, 5, 8}, {1, 3, 6, 8}, {1, 4}), BuildError);  // surah 2
    EXPECT_THROW(DeriveSections(12, {1, 5, 8}, {3, 5, 8}, {1, 4}), BuildError);
    EXPECT_THROW(DeriveSections(12, {1, 5, 8}, {1, 5, 5, 8}, {1, 4}), BuildError);
    EXPECT_THROW(DeriveSections(12, {1, 5, 8}, {1, 5, 8}, {1, 13}), BuildError);
}

TEST(ContentBuilderMeta, ReadsTheListsAndRejectsBrokenOnes) {
    // SurahList is framed by a -1 entry and a 6237 entry around 114 rows of first AyahID, ayah
    // count, two more numbers, name and a makkan flag.
    QString surahs =
        "export const SurahList: FixedArray<SurahInfo, 116> = [\n"
        "  [-1, 1, 1, 1, \"\", false],\n";
    // Surah i+1 starts at ayah i+1 with one ayah, except surah 114, which starts at 114 with 6236
    // - 113 = 6123 ayahs and so ends at 6236. Odd i is makkan, so surahs[1] is.
    for (int i = 0; i < 114; ++i) {
        surahs += QString("  [%1, %2, 1, 1, \"s\", %3],\n")
                      .arg(i + 1)
                      .arg(i == 113 ? 6236 - 113 : 1)
                      .arg(i % 2 ? "true" : "false");
    }
    surahs += "  [6237, 1, 1, 1, \"\", false]\n] as const\n";
    // JuzList is framed by 0 and 6237, with 30 starts at 1, 11, ..., 291.
    QString juz = "export const JuzList: AyahId[] = [\n  0";
    for (int i = 0; i < 30; ++i) {
        juz += QString(", %1").arg(1 + i * 10);
    }
    juz += ", 6237\n] as const\n";
    const QString ruku = "export const RukuList: AyahId[] = [0, 1, 5, 200, 6237] as const\n";
    const QuranMeta meta = ParseQuranMeta(juz + ruku + surahs, "lists.ts");
    EXPECT_EQ(meta.surahs.size(), 114u);
    EXPECT_EQ(meta.surahs[113].firstAyahID, 114);
    EXPECT_EQ(meta.surahs[113].ayahCount, 6123);
    EXPECT_TRUE(meta.surahs[1].makkan);
    EXPECT_EQ(meta.juzStarts.size(), 30u);
    // The frame values 0 and 6237 are dropped from what is returned.
    EXPECT_EQ(meta.rukuStarts, std::vector<int>({1, 5, 200}));

    // Each text breaks exactly one list. 6236 as the last RukuList value is "not framed". Surah
    // 114 starting at 115 does not follow 113, which starts at 113 with one ayah. Removing surah
    // 114's row leaves 113.
    const struct {
        QString text, reason;
    } broken[] = {
        {juz + surahs, "no list RukuList"},
        {juz + "export const RukuList: AyahId[] = [0, 1, 5, 6236] as const\n" + surahs,
         "not framed"},
        {juz + "export const RukuList: AyahId[] = [0, 1, 9, 5, 6237] as const\n" + surahs,
         "not ascending"},
        {juz + "export const RukuList: AyahId[] = [0, 1, x, 6237] as const\n" + surahs,
         "not a number: x"},
        {juz + ruku + QString(surahs).replace("[114, ", "[115, "), "surah 114 does not follow"},
        {juz + ruku + QString(surahs).replace("[114, 6123, 1, 1, \"s\", true],\n", ""),
         "holds 113 surahs, not 114"},
    };
    for (const auto& b : broken) {
        try {
            ParseQuranMeta(b.text, "lists.ts");
            ADD_FAILURE() << "accepted: " << b.reason.toStdString();
        } catch (const BuildError& e) {
            // Every message must begin with the file name given to ParseQuranMeta and must also
            // contain the specific reason.
            EXPECT_TRUE(QString(e.what()).startsWith("lists.ts")) << e.what();
            EXPECT_TRUE(QString(e.what()).contains(b.reason)) << e.what();
        }
    }
}

TEST(ContentBuilderJson, MalformedPackageFailsWithTheFileName) {
    QTemporaryDir dir;
    // ReadQuranJson takes the package folder and reads dist/quran.json inside it; the file is cut
    // off after its first key.
    QDir().mkpath(dir.path() + "/dist");
    QFile f(dir.path() + "/dist/quran.json");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[{\"id\": 1,");
    f.close();
    try {
        ReadQuranJson(dir.path());
        ADD_FAILURE() << "accepted broken JSON";
    } catch (const BuildError& e) {
        // The error names the path relative to the package folder, followed by the reason.
        EXPECT_TRUE(QString(e.what()).contains("dist/quran.json: not valid JSON")) << e.what();
    }
}

// One surah and no ayahs is enough to fail the row-count check after the tables are filled. The
// earlier zirvan.db must keep its bytes, and no other file may remain beside it.
TEST(ContentBuilderDatabase, FailedCheckLeavesTheOldFileAndNoPart) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/zirvan.db";
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    Content content;
    content.surahs.push_back({1, 7, 1, "Makkah", "s", "", "S"});
    QuranMeta meta;
    meta.surahs.push_back({1, 7, 1, true, "s"});
    meta.juzStarts = {1};
    meta.rukuStarts = {1};
    try {
        BuildDatabase(content, meta, out);
        ADD_FAILURE() << "accepted an incomplete content";
    } catch (const BuildError& e) {
        EXPECT_TRUE(QString(e.what()).contains("t_ayah has 0 rows, not 6236")) << e.what();
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    // Only zirvan.db may be listed, so whatever the failed build wrote was removed and the old
    // file was not replaced.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"zirvan.db"}));
}

TEST(ContentBuilderNpm, TopicIndexesFromTheCuratedSubjects) {
    EXPECT_GE(One("SELECT COUNT(*) FROM t_topic").toInt(), 150);
    EXPECT_GE(One("SELECT COUNT(*) FROM t_utopic").toInt(), 150);
    EXPECT_EQ(One("SELECT HLevel FROM t_topic WHERE TopicID = 1"), "0");
    // Topic levels come only in steps of three from 0 to 9, and topic 1 sits at level 0.
    EXPECT_EQ(One("SELECT COUNT(*) FROM t_topic WHERE HLevel NOT IN (0, 3, 6, 9)"), "0");
    const QString moses = One("SELECT TopicID FROM t_topic WHERE Topic = 'Moses'");
    // Join of Moses' topic ayahs with their surah and English text; every listed ayah must mention
    // Moses in ET, which ties the topic index to the right SurahID and AyahNo pairs.
    const auto ayahs = Rows(
        "SELECT t_topicsa.SurahID, t_topicsa.AyahNo, t_ayah.ET,\tt_surah.SurahNameE FROM "
        "t_topicsa, t_surah, t_ayah\tWHERE t_topicsa.SurahID=t_ayah.SurahID AND "
        "t_topicsa.AyahNo=t_ayah.AyahNo And\tt_surah.SurahID=t_topicsa.SurahID AND "
        "t_topicsa.TopicID=" +
        moses + " ORDER BY t_topicsa.SurahID, t_topicsa.AyahNo");
    ASSERT_GT(ayahs.size(), 100u);
    for (const QStringList& row : ayahs) {
        EXPECT_TRUE(row[2].contains("Moses"))
            << row[0].toStdString() << ":" << row[1].toStdString();
    }
}
