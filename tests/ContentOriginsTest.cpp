/*
 * Tests the readers for downloaded origin formats: commentary files per surah, ayah timings per
 * surah, a whole-edition IndoPak text, and Urdu and English hadith editions joined together. Each
 * test builds a small Content with ContentOf. It then applies a sample file or an edited copy of
 * one and checks the filled rows, the returned counts or the BuildError message. Edits are string
 * or regex replacements on a sample's text, so one number or field can be changed while the rest
 * of the real file stays. The fixture skips every test when OriginSamples finds no sample folder.
 */
#include "AyahTimings.h"
#include "BuildError.h"
#include "HadithEditions.h"
#include "IndoPakText.h"
#include "OriginSamples.h"
#include "SurahTimings.h"
#include "Tafseer.h"
#include "TafsirSurahs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <map>

namespace {

// A content whose surahs have the given numbers of ayahs.
Content ContentOf(std::initializer_list<int> ayahCounts) {
    // Surahs are numbered from 1 and AyahIDs run on across surahs, so ContentOf({3, 2}) gives 2:2
    // the AyahID 5 and the row index 4.
    Content c;
    int surah = 0, id = 0;
    for (int count : ayahCounts) {
        c.surahs.push_back({++surah, count, 1, "Makkah", "", "", ""});
        for (int a = 1; a <= count; ++a) {
            AyahRow row;
            row.AyahID = ++id;
            row.SurahID = surah;
            row.AyahNo = a;
            c.ayahs.push_back(row);
        }
    }
    return c;
}

// Returns the BuildError message, or an empty string when apply returns normally; any other
// exception reaches the test unchanged.
QString ErrorOf(const std::function<void()>& apply) {
    try {
        apply();
    } catch (const BuildError& e) {
        return e.what();
    }
    return QString();
}

// Reads the origin samples and writes files made from them.
class ContentOrigins : public ::testing::Test {
  protected:
    // GTEST_SKIP in SetUp stops the test body, so no test builds sample paths on an empty root.
    void SetUp() override {
        samples_ = OriginSamples();
        if (samples_.isEmpty()) {
            GTEST_SKIP() << "no origin samples";
        }
    }
    QString Sample(const QString& path) const { return samples_ + "/" + path; }
    // An unreadable sample gives an empty string, which is then edited and written like any other
    // text.
    QString SampleText(const QString& path) const {
        QFile f(Sample(path));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // mkpath makes the parent folders, so names such as "tafsir/1.json" work; writing a name again
    // within a test replaces the earlier file, which the broken-file loops rely on.
    QString Write(const QString& name, const QString& text) {
        const QString path = dir_.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path;
    }
    QString samples_;
    // Removed with its contents when the fixture is destroyed, so each test starts from an empty
    // folder.
    QTemporaryDir dir_;
};

// Reduces notes to their from-to pairs in order, so whole expected lists compare with one
// EXPECT_EQ.
std::vector<std::array<int, 2>> Spans(const std::vector<TafseerNote>& notes) {
    std::vector<std::array<int, 2>> spans;
    for (const TafseerNote& n : notes) {
        spans.push_back({n.from, n.to});
    }
    return spans;
}

const QString kTafsir = "spa5k/tafsir_api/tafsir/";
const QString kTimings = "spa5k/quran_timings_api/data/murattal/mishari_al_afasy/";
const QString kHadith = "fawazahmed0/hadith-api/editions/";

}  // namespace

TEST_F(ContentOrigins, CommentaryInAyahOrderWithRepeatedGroupNotesMerged) {
    using Spans_ = std::vector<std::array<int, 2>>;
    // Ibn Kathir gives one note for 103:1-3, repeated on each ayah.
    const auto ibnKathir =
        ReadTafsirSurah(Sample(kTafsir + "ur-tafseer-ibn-e-kaseer/103.json"), 103);
    EXPECT_EQ(Spans(ibnKathir), (Spans_{{1, 3}}));
    EXPECT_TRUE(ibnKathir[0].text.startsWith(u"مختصر نقصان اور اصحاب فلاح و نجات"_qs));
    // This commentary has its own text on each ayah of surah 103, so nothing merges.
    EXPECT_EQ(Spans(ReadTafsirSurah(Sample(kTafsir + "ur-tafsir-bayan-ul-quran/103.json"), 103)),
              (Spans_{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(Spans(ReadTafsirSurah(Sample(kTafsir + "ur-tafsir-bayan-ul-quran/2.json"), 2)),
              (Spans_{{1, 1}, {10, 10}, {100, 100}, {101, 101}}));

    // The files list their ayahs in text order (1, 10, 11, 2, 3): sorted by number first.
    const QString textOrder =
        Write("1.json", R"({"ayahs": [{"ayah": 1, "surah": 1, "text": "a"}, {"ayah": 10, "surah": 1,
        "text": "c"}, {"ayah": 11, "surah": 1, "text": "c"}, {"ayah": 2, "surah": 1, "text": "a"},
        {"ayah": 3, "surah": 1, "text": "b"}, {"ayah": 4, "surah": 1, "text": " "}]})");
    // Sorted by number the ayahs read 1 a, 2 a, 3 b, 4 blank, 10 c, 11 c; equal neighbours 1-2 and
    // 10-11 merge, and the blank-only ayah 4 yields no note.
    const auto notes = ReadTafsirSurah(textOrder, 1);
    EXPECT_EQ(Spans(notes), (Spans_{{1, 2}, {3, 3}, {10, 11}}));
    // The merged note keeps the shared text once.
    EXPECT_EQ(notes[2].text, "c");

    // Only a substring of each message is checked, so the reader may add the path and other
    // context around it.
    const struct {
        QString text, error;
    } broken[] = {
        {R"({"ayahs": [{"ayah": 1, "surah": 2, "text": "a"}]})",
         "a note of surah 2 in the file of surah 1 (ayahs entry 1)"},
        {R"({"ayahs": [{"ayah": 1, "surah": 1, "text": "a"}, {"ayah": 1, "surah": 1, "text": "b"}]})",
         "ayah 1 given twice"},
        {R"({"ayahs": [{"ayah": "1", "surah": 1, "text": "a"}]})", "no integer field \"ayah\""},
        {R"([])", "expected {\"ayahs\": [...]}"},
    };
    for (const auto& b : broken) {
        const QString path = Write("1.json", b.text);
        const QString error = ErrorOf([&] { ReadTafsirSurah(path, 1); });
        EXPECT_TRUE(error.contains(b.error)) << error.toStdString();
    }
}

TEST_F(ContentOrigins, CommentaryFolderFillsTheNotesSurahBySurah) {
    Content c = ContentOf({3, 2});
    Write("tafsir/1.json", SampleText(kTafsir + "ur-tafseer-ibn-e-kaseer/103.json")
                               .replace("\"surah\": 103", "\"surah\": 1"));
    const QString dir = dir_.path() + "/tafsir";
    // The folder needs a file for every surah of the content; with only 1.json the call fails
    // naming the absent 2.json.
    EXPECT_TRUE(ErrorOf([&] { ApplyTafseer(c, dir); }).contains("no 2.json"));
    Write("tafsir/2.json", R"({"ayahs": [{"ayah": 2, "surah": 2, "text": "x"}]})");
    const TafseerReport r = ApplyTafseer(c, dir);
    // The surah 103 sample merges to one note and 2.json adds one, two in all.
    EXPECT_EQ(r.notes, 2);
    // Each note sits on the first ayah of its span: 1:1 is AyahID 1, and 2:2 is AyahID 5, after
    // surah 1's three ayahs.
    EXPECT_EQ(c.tafseer[0].AyahID, 1);
    EXPECT_EQ(c.tafseer[1].AyahID, 5);
    EXPECT_EQ(c.sources.back().Slot, "tafseer");
}

TEST_F(ContentOrigins, TimingsPerSurahFileAndFolder) {
    const SurahTimings one = ReadSurahTimings(Sample(kTimings + "1.json"), 1);
    ASSERT_EQ(one.starts.size(), 7u);
    EXPECT_EQ(one.starts[1].ayah, 2);
    EXPECT_EQ(one.starts[1].ms, 5220);
    EXPECT_EQ(one.audioUrl,
              "https://download.quranicaudio.com/qdc/khalil_al_husary/murattal/1.mp3");

    Content c = ContentOf({7, 6});
    Write("t/1.json", SampleText(kTimings + "1.json"));
    Write("t/2.json", SampleText(kTimings + "114.json"));
    const QString dir = dir_.path() + "/t";
    // 2.json still holds the surah 114 sample, so its first entry is refused with the file name
    // and entry number.
    const QString error = ErrorOf([&] { ApplyTimings(c, MarkerSlot::SMarker, dir); });
    EXPECT_TRUE(
        error.contains("2.json: a timing of surah 114 in the file of surah 2 "
                       "(verse_timings entry 1)"))
        << error.toStdString();

    // Replacing the quoted "114: prefix turns each verse key such as 114:1 into 2:1.
    Write("t/2.json", SampleText(kTimings + "114.json").replace("\"114:", "\"2:"));
    ApplyTimings(c, MarkerSlot::SMarker, dir);
    // Index 8 is the ninth row, after the seven ayahs of surah 1.
    EXPECT_EQ(c.ayahs[8].SMarker, 7990);  // 2:2
    // The source credit carries the audio address read from surah 1's file.
    EXPECT_TRUE(c.sources.back().Credit.contains("khalil_al_husary/murattal/1.mp3"));

    // Moving 2:3's start to 7000 ms puts it before 2:2 at 7990 ms; a fresh content shows the order
    // check also runs when filling UMarker.
    Write("t/2.json", SampleText(kTimings + "114.json")
                          .replace("\"114:", "\"2:")
                          .replace("\"timestamp_from\": 12770", "\"timestamp_from\": 7000"));
    Content again = ContentOf({7, 6});
    EXPECT_TRUE(ErrorOf([&] {
                    ApplyTimings(again, MarkerSlot::UMarker, dir);
                }).contains("ayah 2:3 starts at 7000 ms, not after ayah 2 (7990 ms)"));
}

TEST_F(ContentOrigins, IndoPakWholeEdition) {
    // The regex allows the blank that only the indented form has after the colon, and renames
    // surah 114 to 2 to fit ContentOf({7, 6}).
    for (const QString name : {"ara-quranindopak.min.json", "ara-quranindopak.json"}) {
        Content c = ContentOf({7, 6});
        const QString text =
            SampleText("fawazahmed0/quran-api/editions/" + name)
                .replace(QRegularExpression("\"chapter\":\\s*114"), "\"chapter\": 2");
        EXPECT_EQ(ApplyIndoPak(c, Write(name, text)), 0);
        // Row 1 is 1:2; its text gains a blank and the ayah number in Extended Arabic-Indic digits
        // between ornate parentheses.
        EXPECT_EQ(c.ayahs[1].Ayah1, u"اَلۡحَمۡدُ لِلّٰهِ رَبِّ الۡعٰلَمِيۡنَۙ \uFD3F\u06F2\uFD3E"_qs);
        // Row 12 is 2:6, taken from the renamed 114:6.
        EXPECT_EQ(c.ayahs[12].Ayah1.left(5), u"مِنَ "_qs);
        EXPECT_TRUE(c.ayahs[10].Ayah1.contains(QChar(0x08E2)));  // 114:4, a sign that is drawn
    }
    // Invisible format and private-use characters are removed and counted.
    Content c = ContentOf({1});
    // Optional out-parameter counting removed characters per code unit.
    std::map<char16_t, int> removed;
    ApplyIndoPak(c,
                 Write("e.json",
                       u"{\"quran\":[{\"chapter\":1,\"verse\":1,"
                       u"\"text\":\"الۡعٰلَمِيۡنَۙ\u200E \u0615\u200B\uE022\"}]}"_qs),
                 &removed);
    // U+200E and the private-use U+E022 are removed and counted; the zero-width space also
    // disappears but is not in the map, and U+0615 stays.
    EXPECT_EQ(c.ayahs[0].Ayah1, u"الۡعٰلَمِيۡنَۙ \u0615 \uFD3F\u06F1\uFD3E"_qs);
    EXPECT_EQ(removed, (std::map<char16_t, int>{{0x200E, 1}, {0xE022, 1}}));

    Content small = ContentOf({1});
    const QString error = ErrorOf(
        [&] { ApplyIndoPak(small, Write("e.json", R"({"quran":[{"chapter":1,"verse":1}]})")); });
    // A missing text field is reported with the file name and the 1-based entry.
    EXPECT_TRUE(error.contains("e.json: no text field \"text\" (entry 1)")) << error.toStdString();
}

TEST_F(ContentOrigins, HadithEditionsJoinedByNumberWithTheirSections) {
    const HadithEdition urdu = ReadHadithEdition(Sample(kHadith + "urd-bukhari.json"));
    // The minified and indented forms must yield the same hadith texts.
    const HadithEdition minified = ReadHadithEdition(Sample(kHadith + "urd-bukhari.min.json"));
    EXPECT_EQ(urdu.collection, "bukhari");
    ASSERT_EQ(urdu.hadith.size(), 3u);
    EXPECT_EQ(minified.hadith.back().text, urdu.hadith.back().text);
    // Section names are keyed by section number.
    EXPECT_EQ(urdu.nativeNames.at(2), u"کتاب الایمان"_qs);
    EXPECT_EQ(urdu.sectionNames.at(3), "Knowledge");

    Content c = ContentOf({1});
    // The editions are joined by hadith number; all three numbers have text in both, so none is
    // dropped.
    const HadithJoinReport r = ApplyHadithEditions(c, Sample(kHadith + "urd-bukhari.json"),
                                                   Sample(kHadith + "eng-bukhari.min.json"));
    EXPECT_EQ(r.hadith, 3);
    EXPECT_EQ(r.dropped, 0);
    const HadithRow& h = c.hadith[2];
    EXPECT_EQ(h.HadithNo, 3);
    EXPECT_EQ(h.Book, u"صحیح بخاری"_qs);
    EXPECT_EQ(h.BookE, "Sahih al-Bukhari");
    EXPECT_EQ(h.Topic, u"کتاب بدء الوحی"_qs);
    EXPECT_EQ(h.TopicE, "Revelation");
    // The chapter joins the topic, the word for hadith and the number in Extended Arabic-Indic
    // digits.
    EXPECT_EQ(h.Chapter, u"کتاب بدء الوحی - حدیث \u06F3"_qs);
    EXPECT_TRUE(h.English.startsWith("Narrated 'Aisha (the mother of the faithful believers)"));

    // A number with a text in one language only: hadith 2 has no Urdu text, hadith 9 is
    // in the English edition alone.
    const QString urduOnePartial =
        Write("urd-bukhari.json",
              SampleText(kHadith + "urd-bukhari.json")
                  .replace(QRegularExpression("(\"hadithnumber\": 2,\\s*\"arabicnumber\": "
                                              "2,\\s*\"text\": \")[^\"]*\""),
                           "\\1\""));
    // Hadith 9 is put first in the English list and has no Urdu counterpart.
    const QString englishMore =
        Write("eng-bukhari.json",
              SampleText(kHadith + "eng-bukhari.json")
                  .replace("\"hadiths\": [",
                           "\"hadiths\": [{\"hadithnumber\": 9, \"text\": \"only "
                           "English\", \"reference\": {\"book\": 2, \"hadith\": 2}},"));
    Content partial = ContentOf({1});
    const HadithJoinReport p = ApplyHadithEditions(partial, urduOnePartial, englishMore);
    // A number is kept only with text in both languages: hadith 2, whose Urdu text the regex
    // emptied through group 1, and hadith 9 are dropped as one-language, leaving 1 and 3.
    EXPECT_EQ(p.hadith, 2);
    EXPECT_EQ(p.dropped, 2);
    EXPECT_EQ(p.oneLanguage, 2);
    EXPECT_EQ(partial.hadith[1].HadithNo, 3);

    // These are the English Bukhari bytes under a -muslim name, and the join refuses them as
    // muslim, so the collection is taken from the file name.
    const QString other = Write("eng-muslim.json", SampleText(kHadith + "eng-bukhari.json"));
    Content mismatch = ContentOf({1});
    EXPECT_TRUE(ErrorOf([&] {
                    ApplyHadithEditions(mismatch, Sample(kHadith + "urd-bukhari.json"), other);
                }).contains("another collection (muslim)"));
}
