/*
 * Runs the whole content build on the sample sources and checks row counts and several values in
 * the written file. The steps run in order: npm metadata and Quran text, then the optional inputs,
 * then the about texts, then the database write. The test is skipped when no sample folder is
 * found, and ZIRVAN_NPM_CACHE must hold the npm packages.
 */
#include "BuildDatabase.h"
#include "Credits.h"
#include "Inputs.h"
#include "NpmContent.h"
#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>

namespace {

// The sample sources: beside the checkout (as CI has them) or in the shared folder.
QString SampleSources() {
    // The first of the two folders that exists wins; an empty string means neither does.
    for (const QString& dir : {QString(ZIRVAN_SOURCE_DIR "/../shared/content-sources"),
                               QString("/work/shared/content-sources")}) {
        if (QDir(dir).exists()) {
            return dir;
        }
    }
    return QString();
}

}  // namespace

// Builds the whole content from every sample source, as scripts/build-full-content does.
TEST(ContentFullBuild, EverySampleSourceFillsItsTables) {
    const QString s = SampleSources();
    if (s.isEmpty()) {
        GTEST_SKIP() << "no sample sources";
    }
    QTemporaryDir dir;
    Options o;
    o.npmDir = ZIRVAN_NPM_CACHE;
    o.outPath = dir.path() + "/full.db";
    o.indopak = s + "/indopak-naveed-ahmad/quran_indopak_ayah.tsv";
    o.ur1 = s + "/translations-tanzil/ur.jalandhry.xml";
    o.ur2 = s + "/translations-tanzil/ur.junagarhi.xml";
    o.en1 = s + "/translations-tanzil/en.pickthall.xml";
    o.en2 = s + "/translations-tanzil/en.yusufali.xml";
    o.tafseer = s + "/tafsir-urdu/ur-tafseer-ibn-e-kaseer.grouped.jsonl.xz";
    o.smarker = s + "/audio-timings/qdc_khalil_al_husary_murattal.verse_timings.tsv";
    o.hadith = s + "/hadith-bukhari-ur-en/bukhari_sections1-3_ur_en.json";
    o.subjects = s + "/topics-quranbysubject/output.json.xz";

    // The metadata is read first because the npm content and BuildDatabase both need it.
    // ApplyInputs then fills the optional columns before WriteAbout and the write.
    const QuranMeta meta = ReadQuranMeta(o.npmDir + "/quran-meta");
    Content content = BuildNpmContent(ReadQuranJson(o.npmDir + "/quran-json"), meta);
    ApplyInputs(content, o);
    WriteAbout(content);
    const TableRows rows = BuildDatabase(content, meta, o.outPath);
    // operator[] yields 0 for a table missing from the result, so that fails its EXPECT instead of
    // throwing.
    std::map<QString, int> count(rows.begin(), rows.end());
    EXPECT_EQ(count["t_ayah"], 6236);
    EXPECT_EQ(count["t_tafseer"], 1938);
    EXPECT_EQ(count["t_hadith"], 134);
    EXPECT_GE(count["t_utopic"], 167 + 150);
    EXPECT_GE(count["t_topic"], 150);
    EXPECT_EQ(count["t_about"], 3);

    ContentDatabase db;
    db.OpenFile(o.outPath);
    ContentQuery q(db);
    const auto one = [&](const QString& sql) {
        q.SetSQL(sql);
        q.Open();
        const QString v = q.Eof() ? QString() : q.Fields(1).AsString();
        q.Close();
        return v;
    };
    const QString first = one("SELECT Ayah1 FROM t_ayah WHERE AyahID = 1");
    EXPECT_TRUE(first.startsWith(u"بِسۡمِ اللهِ"_qs)) << first.toStdString();
    // Ayah1 comes from the Indo-Pak text and ends with ayah number 1 in the ExtendedArabicIndic
    // digits.
    EXPECT_TRUE(first.endsWith(u"\u06E1\u0645\u0650 \uFD3F\u06F1\uFD3E"_qs)) << first.toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM t_ayah WHERE ET1 = '' OR UT = '' OR ET = ''"), "0");
    EXPECT_EQ(one("SELECT Caption FROM t_source WHERE Slot = 'ET1'"), "English - Yusuf Ali");
    EXPECT_EQ(one("SELECT SMarker FROM t_ayah WHERE SurahID = 1 AND AyahNo = 2"), "5220");
    // The notes of 1:1 as the commentary view reads them (SurahID qualified: SQLite finds
    // the bare name ambiguous in this join), and their reference in UT1.
    q.SetSQL(
        "select t_ayah.SurahID, t_ayah.AyahNo, t_tafseer.RefNo,\tt_tafseer.Tafseer, "
        "t_tafseer.TFTopic from t_ayah inner join t_tafseer\ton t_ayah.AyahID = "
        "t_tafseer.AyahID\tWHERE t_ayah.SurahID =1 AND AyahNo =1");
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("RefNo").AsString(), u"\u06F1"_qs);
    EXPECT_FALSE(q.FieldByName("tfTopic").AsString().isEmpty());
    q.Close();
    // UT1 ends with the note's reference number in brackets, the same number as RefNo above.
    EXPECT_TRUE(one("SELECT UT1 FROM t_ayah WHERE AyahID = 1").endsWith(u" [\u06F1]"_qs));
    // In LIKE the doubled quote is one apostrophe: no topic text may contain one.
    EXPECT_EQ(one("SELECT COUNT(*) FROM t_tafseer WHERE TFTopic LIKE '%''%'"), "0");
}
