/*
 * Tests the readers that fill a Content from hand-written source files: tab-separated IndoPak text
 * and its cleaning, an XML translation with a comment header, tab-separated timings, JSON-lines
 * commentary with headings and reference marks, and hadith rows. Each file test writes its input
 * to a temporary folder, applies it to SmallContent and checks the filled fields and the returned
 * counts. Each reader also gets broken inputs whose BuildError message must contain a file:line or
 * entry context. Each broken case gets a fresh SmallContent, so a half-applied file never affects
 * the next case.
 */
#include "AyahTimings.h"
#include "BuildError.h"
#include "Hadith.h"
#include "IndoPakText.h"
#include "Tafseer.h"
#include "TanzilTranslation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

// A content of two surahs, of three and two ayahs.
Content SmallContent() {
    // AyahIDs run 1 to 5 in reading order, so a complete file needs exactly five ayah lines.
    Content c;
    c.surahs = {{1, 3, 1, "Makkah", "a", "", "A"}, {2, 2, 1, "Madinah", "b", "", "B"}};
    const int ayahs[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}};
    int id = 0;
    for (const auto& a : ayahs) {
        AyahRow row;
        row.AyahID = ++id;
        row.SurahID = a[0];
        row.AyahNo = a[1];
        c.ayahs.push_back(row);
    }
    return c;
}

class ContentSourceFiles : public ::testing::Test {
  protected:
    // No folders are made here, so names must be plain; rewriting a name replaces the file.
    QString Write(const QString& name, const QString& text) {
        const QString path = dir_.path() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path;
    }
    // The message of the BuildError that `apply` raises, or "" when it succeeds.
    static QString ErrorOf(const std::function<void()>& apply) {
        try {
            apply();
        } catch (const BuildError& e) {
            return e.what();
        }
        return QString();
    }
    QTemporaryDir dir_;
};

}  // namespace

TEST(ContentSourcesIndoPak, CleaningKeepsOnlyWhatFontsDraw) {
    const struct {
        QString in, out;
    } cases[] = {
        {u"رَيۡبَ\u200B\u06DB فِيۡهِ"_qs, u"رَيۡبَ\u200B\u06DB فِيۡهِ"_qs},    // before a pause sign
        {u"عَلَيۡهِمۡ\u200B \u0615 وَ"_qs, u"عَلَيۡهِمۡ\u200B \u0615 وَ"_qs},  // across a blank
        {u"لَا\u200B\uE01A فِيۡهِ"_qs, u"لَا فِيۡهِ"_qs},                  // its pause sign was private-use
        {u"هُدًى\u200Bلِّ"_qs, u"هُدًىلِّ"_qs},
        {u"قَالَ \uE01C قَالَ\uE022"_qs, u"قَالَ قَالَ"_qs},
    };
    // A zero-width space stays when a pause sign follows, directly or after one blank; it goes
    // between letters or when its sign was private-use, and removing a private-use character also
    // removes one of the blanks around it, so words stay one blank apart.
    for (const auto& c : cases) {
        EXPECT_EQ(CleanIndoPak(c.in), c.out) << c.in.toStdString();
    }
}

TEST_F(ContentSourceFiles, IndoPakFillsTheNumberedTextAndTheSearchText) {
    Content c = SmallContent();
    // The first line names the columns and is skipped; only 1:2 holds a private-use character, and
    // the call returns 1.
    const QString path = Write("ip.tsv",
                               u"surah\tayah\ttext\n1\t1\tبِسۡمِ اللّٰهِ\n1\t2\tاَلۡحَمۡدُ\uE022\n"
                               u"1\t3\tالرَّحۡمٰنِ\n2\t1\tالٓمّٓ\n2\t2\tذٰلِكَ الۡڪِتٰبُ\n"_qs);
    EXPECT_EQ(ApplyIndoPak(c, path), 1);
    // The private-use character is gone and the number 2 is appended in Extended Arabic-Indic
    // digits between ornate parentheses.
    EXPECT_EQ(c.ayahs[1].Ayah1, u"اَلۡحَمۡدُ \uFD3F\u06F2\uFD3E"_qs);
    // The search text drops vowel and small marks and writes the input's kaf forms as ک.
    EXPECT_EQ(c.ayahs[4].Ayah1Simple, u"ذلک الکتب"_qs);
    EXPECT_EQ(c.sources.back().Slot, "indopak");
}

TEST_F(ContentSourceFiles, IndoPakRefusesBadRowsWithFileAndLine) {
    const struct {
        QString text, error;
    } cases[] = {
        {"1\t1\ta\n1\tx\tb\n", "ip.tsv:2: expected surah<TAB>ayah<TAB>text"},
        {"1\t1\ta\n1\t2\tb\n1\t3\tc\n2\t1\td\n2\t2\te\n2\t3\tf\n", "ip.tsv:6: no ayah 2:3"},
        {"1\t1\ta\n1\t1\tb\n", "ip.tsv:2: ayah 1:1 given twice"},
        {"1\t1\ta\n1\t2\tb\n1\t3\tc\n2\t1\td\n", "1 of 5 ayahs missing (first 2:2)"},
        {"1\t1\t\uE022\n", "ip.tsv:1: empty text"},
    };
    for (const auto& t : cases) {
        Content c = SmallContent();
        const QString path = Write("ip.tsv", t.text);
        const QString error = ErrorOf([&] { ApplyIndoPak(c, path); });
        EXPECT_TRUE(error.contains(t.error)) << error.toStdString();
    }
}

TEST_F(ContentSourceFiles, TanzilTranslationWithItsHeader) {
    const QString xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<!--\n#  Name: احمد\n"
        "#  Translator: Ahmed Ali\n#  Language: Urdu\n#  ID: ur.ahmedali\n"
        "#  Source: Tanzil.net\n-->\n<quran>\n<sura index=\"1\" name=\"\">\n"
        "<aya index=\"1\" text=\"ﻻ اله\"/><aya index=\"2\" text=\"b\"/><aya index=\"3\" "
        "text=\"c &quot;q&quot;\"/>\n</sura>\n<sura index=\"2\" name=\"\">\n"
        "<aya index=\"1\" text=\"d\"/><aya index=\"2\" text=\"e\"/>\n</sura>\n</quran>\n";
    Content c = SmallContent();
    // The lam-alef presentation form in 1:1 becomes the two letters, and the call returns 1; the
    // &quot; entities of 1:3 come out as plain quotes.
    EXPECT_EQ(ApplyTanzilTranslation(c, TranslationSlot::UT, Write("t.xml", xml)), 1);
    EXPECT_EQ(c.ayahs[0].UT, u"لا اله"_qs);
    EXPECT_EQ(c.ayahs[2].UT, "c \"q\"");
    // One source row for the UT slot, built from the comment header; its credit carries the ID
    // line.
    ASSERT_EQ(c.sources.size(), 1u);
    EXPECT_EQ(c.sources[0].Slot, "UT");
    EXPECT_EQ(c.sources[0].Caption, "Urdu - Ahmed Ali");
    EXPECT_TRUE(c.sources[0].Credit.contains("ur.ahmedali"));

    Content english = SmallContent();
    QString pickthall = xml;
    // Changing the Name and Language header lines changes the caption; the rows go to the ET1 slot
    // instead.
    pickthall.replace(u"احمد"_qs, "Pickthall").replace("Urdu", "English");
    ApplyTanzilTranslation(english, TranslationSlot::ET1, Write("e.xml", pickthall));
    EXPECT_EQ(english.sources[0].Caption, "English - Pickthall");
    EXPECT_EQ(english.ayahs[4].ET1, "e");

    const struct {
        QString text, error;
    } broken[] = {
        {QString(xml).replace("<aya index=\"2\" text=\"e\"/>", ""), "1 of 5 ayahs missing"},
        {QString(xml).replace("</sura>\n</quran>", "</quran>"), "t.xml:15: not well-formed XML"},
        {QString(xml).replace("index=\"3\"", "index=\"x\""), "t.xml:11: <aya> without a numeric"},
        {QString(xml).replace("#  Translator: Ahmed Ali\n", ""), "no Translator"},
    };
    for (const auto& b : broken) {
        Content small = SmallContent();
        const QString path = Write("t.xml", b.text);
        const QString error =
            ErrorOf([&] { ApplyTanzilTranslation(small, TranslationSlot::UT, path); });
        EXPECT_TRUE(error.contains(b.error)) << error.toStdString();
    }
}

TEST_F(ContentSourceFiles, TimingsMustIncreaseWithinEachSurah) {
    const QString header = "surah\tayah\ttimestamp_from_ms\ttimestamp_to_ms\taudio_url\n";
    Content c = SmallContent();
    // Lines may stop after the milliseconds column, and the audio address appears only on the
    // first line.
    ApplyTimings(c, MarkerSlot::SMarker,
                 Write("t.tsv", header + "1\t1\t0\t10\thttp://x/1.mp3\n1\t2\t10\t20\n1\t3\t25\t30\n"
                                         "2\t1\t0\t5\n2\t2\t5\t9\n"));
    EXPECT_EQ(c.ayahs[2].SMarker, 25);
    // 2:1 at 0 ms is accepted because the order check restarts with each surah.
    EXPECT_EQ(c.ayahs[3].SMarker, 0);
    // Only the chosen SMarker slot is filled; UMarker keeps its default 0.
    EXPECT_EQ(c.ayahs[2].UMarker, 0);
    EXPECT_TRUE(c.sources[0].Credit.contains("http://x/1.mp3"));

    // An equal start fails like an earlier one (10 after 10), a negative time fails parsing, and a
    // file without 2:2 fails as a whole.
    const struct {
        QString text, error;
    } broken[] = {
        {"1\t1\t0\n1\t2\t10\n1\t3\t10\n2\t1\t0\n2\t2\t5\n",
         "t.tsv:3: ayah 1:3 starts at 10 ms, not after ayah 2 (10 ms)"},
        {"1\t1\t0\n1\t2\t-4\n", "t.tsv:2: expected surah<TAB>ayah<TAB>milliseconds"},
        {"1\t1\t0\n1\t2\t10\n1\t3\t20\n2\t1\t0\n", "1 of 5 ayahs missing"},
    };
    for (const auto& b : broken) {
        Content small = SmallContent();
        const QString path = Write("t.tsv", b.text);
        const QString error = ErrorOf([&] { ApplyTimings(small, MarkerSlot::UMarker, path); });
        EXPECT_TRUE(error.contains(b.error)) << error.toStdString();
    }
}

TEST(ContentSourcesTafseer, HeadingsAreTheShortLeadBeforeADoubleBlank) {
    const struct {
        QString text, heading, body;
    } cases[] = {
        {u"عبادت کا مفہوم  ساتوں قاریوں نے"_qs, u"عبادت کا مفہوم"_qs, u"ساتوں قاریوں نے"_qs},
        {u"کوئی سرخی نہیں بس متن"_qs, "", u"کوئی سرخی نہیں بس متن"_qs},
        {u"یہ ایک جملہ ہے۔  پھر متن"_qs, "", u"یہ ایک جملہ ہے۔  پھر متن"_qs},
        {QString(u"لفظ "_qs).repeated(17) + u" متن"_qs, "",
         QString(u"لفظ "_qs).repeated(17) + u" متن"_qs},
    };
    // A heading is split off only when the lead before a double blank is short and does not end in
    // the Urdu full stop; seventeen words are too many, so that text stays whole.
    for (const auto& c : cases) {
        const NoteParts parts = SplitHeading(c.text);
        EXPECT_EQ(parts.heading, c.heading) << c.text.toStdString();
        EXPECT_EQ(parts.body, c.body) << c.text.toStdString();
    }
}

TEST_F(ContentSourceFiles, TafseerNotesOnTheirFirstAyahWithReferencesInUT1) {
    Content c = SmallContent();
    c.ayahs[1].UT1 = "two";
    c.ayahs[3].UT1 = "four";
    // Two notes on 1:2-3 and 1:2, then 2:1-2 repeating the text "second", then 2:1.
    const QString path =
        Write("n.jsonl",
              u"{\"surah\":1,\"ayah_from\":2,\"ayah_to\":3,\"text\":\"Moses' staff  first note\"}\n"
              u"{\"surah\":1,\"ayah_from\":2,\"ayah_to\":2,\"text\":\"second\"}\n"
              u"{\"surah\":2,\"ayah_from\":1,\"ayah_to\":2,\"text\":\"second\"}\n"
              u"{\"surah\":2,\"ayah_from\":1,\"ayah_to\":1,\"text\":\"third\"}\n"_qs);
    // The repeated "second" is dropped and counted, leaving three notes; the first has a heading
    // whose straight apostrophe becomes U+2019.
    const TafseerReport r = ApplyTafseer(c, path);
    EXPECT_EQ(r.notes, 3);
    EXPECT_EQ(r.headings, 1);
    EXPECT_EQ(r.repeatsDropped, 1);
    EXPECT_EQ(r.quotesReplaced, 1);
    ASSERT_EQ(c.tafseer.size(), 3u);
    EXPECT_EQ(c.tafseer[0].TFTopic, u"Moses\u2019 staff"_qs);
    EXPECT_EQ(c.tafseer[0].Tafseer, "first note");
    // A note sits on the first ayah of its span, AyahID 2 for 1:2-3.
    EXPECT_EQ(c.tafseer[0].AyahID, 2);
    // Reference numbers run on across surahs: the surah 2 note is 3, not 1.
    EXPECT_EQ(c.tafseer[2].RefNo, u"\u06F3"_qs);
    EXPECT_EQ(c.tafseer[2].AyahID, 4);
    EXPECT_EQ(c.tafseer[2].SurahID, 2);
    EXPECT_TRUE(c.tafseer[1].TFTopic.isEmpty());
    // Each note's number is appended to its ayah's UT1 in brackets and Urdu digits, in note order.
    EXPECT_EQ(c.ayahs[1].UT1, u"two [\u06F1] [\u06F2]"_qs);
    EXPECT_EQ(c.ayahs[3].UT1, u"four [\u06F3]"_qs);

    const struct {
        QString text, error;
    } broken[] = {
        {"{\"surah\":1,\"ayah_from\":2,\"ayah_to\":4,\"text\":\"x\"}\n",
         "n.jsonl:1: no ayah 1:2-4"},
        {"\n{\"surah\":1,\"ayah_from\":2,\"text\":\"x\"}\n",
         "n.jsonl:2: no integer field \"ayah_to\""},
        {"{\"surah\":2,\"ayah_from\":1,\"ayah_to\":1,\"text\":\"x\"}\n"
         "{\"surah\":1,\"ayah_from\":1,\"ayah_to\":1,\"text\":\"y\"}\n",
         "n.jsonl:2: note out of commentary order"},
        {"{\"surah\":1,", "n.jsonl:1: not valid JSON"},
        {"{\"surah\":1,\"ayah_from\":3,\"ayah_to\":2,\"text\":\"x\"}\n",
         "ayah_to 2 before ayah_from 3"},
    };
    for (const auto& b : broken) {
        Content small = SmallContent();
        const QString file = Write("n.jsonl", b.text);
        const QString error = ErrorOf([&] { ApplyTafseer(small, file); });
        EXPECT_TRUE(error.contains(b.error)) << error.toStdString();
    }
}

TEST_F(ContentSourceFiles, HadithRowsInFileOrder) {
    Content c = SmallContent();
    const QString path =
        Write("h.json",
              u"[{\"collection\":\"bukhari\",\"hadith_number\":8,\"section_id\":2,"
              u"\"section_name_en\":\"Belief\",\"section_name_ur\":\"کتاب الایمان\","
              u"\"text_en\":\"Narrated Ibn 'Umar\",\"text_ur\":\"اسلام کی بنیاد\",\"grades\":[]},"
              u"{\"collection\":\"bukhari\",\"hadith_number\":9,\"section_name_en\":\"Belief\","
              u"\"section_name_ur\":\"کتاب الایمان\",\"text_en\":\"\",\"text_ur\":\"x\"},"
              u"{\"collection\":\"other\",\"hadith_number\":3,\"section_name_en\":\"B\","
              u"\"section_name_ur\":\"ب\",\"text_en\":\"e\",\"text_ur\":\"u\"}]"_qs);
    // The second entry has empty English text and is dropped; the "other" collection is kept with
    // "other" as its English book name.
    const HadithReport r = ApplyHadith(c, path);
    EXPECT_EQ(r.hadith, 2);
    EXPECT_EQ(r.dropped, 1);
    ASSERT_EQ(c.hadith.size(), 2u);
    const HadithRow& h = c.hadith[0];
    // HadithIDs are numbered 1, 2 over kept rows in file order, apart from hadith_number.
    EXPECT_EQ(h.HadithID, 1);
    EXPECT_EQ(h.HadithNo, 8);
    EXPECT_EQ(h.Book, u"صحیح بخاری"_qs);
    EXPECT_EQ(h.BookE, "Sahih al-Bukhari");
    EXPECT_EQ(h.Topic, u"کتاب الایمان"_qs);
    EXPECT_EQ(h.TopicE, "Belief");
    // Chapter joins the Urdu section name, the word for hadith and 8 in Urdu digits.
    EXPECT_EQ(h.Chapter, u"کتاب الایمان - حدیث \u06F8"_qs);
    EXPECT_TRUE(h.UrduBrief.isEmpty());
    EXPECT_EQ(c.hadith[1].HadithID, 2);
    EXPECT_EQ(c.hadith[1].BookE, "other");

    Content small = SmallContent();
    // A quoted "8" is not an integer and is reported with the 1-based entry.
    const QString bad = Write("h.json", "[{\"collection\":\"bukhari\",\"hadith_number\":\"8\"}]");
    const QString error = ErrorOf([&] { ApplyHadith(small, bad); });
    EXPECT_TRUE(error.contains("h.json: no integer field \"hadith_number\" (hadith entry 1)"))
        << error.toStdString();
}
