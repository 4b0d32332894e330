/*
 * Tests the topic-building steps against six ayahs with English and Urdu translations. They cover
 * whole-word search in either language, Urdu alphabetical order, curated subject lists matched to
 * ayahs and turned into topic tables, and a subject index read by surah name and ayah number.
 * Found ayahs are 0-based row positions in c.ayahs, so 3 is 1:4 and 4 is 2:1. The curated path
 * runs MatchSubjects and then SetTopicTables on its English and Urdu drafts.
 */
#include "BuildError.h"
#include "SubjectIndex.h"
#include "TopicIndexes.h"
#include "UrduOrder.h"
#include "WordIndex.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// Four ayahs of surah 1 ("الفاتحة") and two of surah 2 ("البقرة").
Content TopicContent() {
    Content c;
    c.surahs = {{1, 4, 1, "Makkah", u"الفاتحة"_qs, "", "A"},
                {2, 2, 1, "Madinah", u"البقرة"_qs, "", "B"}};
    const struct {
        int surah, ayah;
        const char* et;
        const char16_t* ut;
    } rows[] = {
        {1, 1, "Moses spoke to Pharaoh's people.", u"موسیٰؑ نے فرعون سے کہا"},
        {1, 2, "The prayer of the believers; Musa prayed.", u"ایمان والوں کی نماز"},
        {1, 3, "A lot of cattle and a camel.", u"بہت سے مویشی اور اونٹنی"},
        {1, 4, "Lot warned his people.", u"لوطؑ نے اپنی قوم کو خبردار کیا"},
        {2, 1, "They said: the Day of Judgement.", u"قیامت کا دن"},
        {2, 2, "Remember the Day.", u"یاد رکھو"},
    };
    int id = 0;
    for (const auto& r : rows) {
        AyahRow a;
        a.AyahID = ++id;
        a.SurahID = r.surah;
        a.AyahNo = r.ayah;
        a.ET = r.et;
        a.UT = QString::fromUtf16(r.ut);
        c.ayahs.push_back(a);
    }
    return c;
}

// Texts in row order, so a WordIndex position equals a c.ayahs index.
QStringList Column(const Content& c, bool english) {
    QStringList texts;
    for (const AyahRow& a : c.ayahs) {
        texts << (english ? a.ET : a.UT);
    }
    return texts;
}

}  // namespace

TEST(ContentTopicsWords, WholeWordsWithTheCaseRule) {
    const Content c = TopicContent();
    // The second argument is false for English; the Urdu index passes true.
    const WordIndex english(Column(c, true), false);
    const struct {
        const char* term;
        std::set<int> found;
    } cases[] = {
        {"Moses", {0}},
        {"moses", {0}},  // lower case: any case
        {"Lot", {3}},
        {"lot", {2, 3}},  // capital: that spelling only
        {"pray", {}},
        {"prayer", {1}},  // no part of a word
        {"Pharaoh", {0}},
        {"Day of Judgement", {4}},
        {"day of judgement", {4}},
        {"Day of Recompense", {}},
    };
    // Capitalised "Lot" finds only the name in row 3, while "lot" also finds "A lot" in row 2;
    // "Pharaoh" still matches "Pharaoh's", and phrases match word by word.
    for (const auto& t : cases) {
        EXPECT_EQ(english.Find(t.term), t.found) << t.term;
    }
    const WordIndex urdu(Column(c, false), true);
    EXPECT_EQ(urdu.Find(u"موسی"_qs), std::set<int>({0}));  // marks and honorific ignored
    EXPECT_EQ(urdu.Find(u"لوط"_qs), std::set<int>({3}));
    // "اونٹ" only begins the word "اونٹنی" of row 2, so it finds nothing.
    EXPECT_EQ(urdu.Find(u"اونٹ"_qs), std::set<int>());
    EXPECT_EQ(urdu.Find(u"قیامت کا دن"_qs), std::set<int>({4}));
}

TEST(ContentTopicsUrdu, SortsByTheUrduAlphabet) {
    QStringList names = {u"یوسف"_qs,    u"پہاڑ"_qs,         u"بارش"_qs,          u"آدم"_qs,
                         u"ابراہیم"_qs, u"آسمان و زمین"_qs, u"آسمانی کتابیں"_qs, u"ٹھٹھا"_qs,
                         u"تقوی"_qs,    u"كفار"_qs,         u"گائے"_qs};
    // Alef with madda sorts before plain alef, "آسمان و" before "آسمانی", ب before پ and ت before
    // ٹ, and the Arabic-form kaf of "كفار" before گ.
    std::sort(names.begin(), names.end(), UrduLess);
    EXPECT_EQ(names, QStringList({u"آدم"_qs, u"آسمان و زمین"_qs, u"آسمانی کتابیں"_qs, u"ابراہیم"_qs,
                                  u"بارش"_qs, u"پہاڑ"_qs, u"تقوی"_qs, u"ٹھٹھا"_qs, u"كفار"_qs,
                                  u"گائے"_qs, u"یوسف"_qs}));
}

TEST(ContentTopicsCurated, SubjectsInReadingOrderWithTheirLevels) {
    Content c = TopicContent();
    // Each entry holds English name, Urdu name, English terms, Urdu terms joined by |, and an
    // optional list of children; empty terms match no ayah.
    const QString list = QString::fromUtf8(R"([
      ["Prophets", "انبیاء", "", "", [
        ["Moses", "موسیٰ", "Moses|Musa", "موسی", [["Pharaoh", "فرعون", "Pharaoh", "فرعون"]]],
        ["Lot", "لوط", "Lot", "لوط"],
        ["Enoch", "ادریس", "Enoch", "ادریس"]]],
      ["Animals", "جانور", "cattle", "مویشی|اونٹنی"],
      ["Hereafter", "آخرت", "", "", [["Day of Judgement", "قیامت", "Day of Judgement", "قیامت"]]]
    ])");
    const CuratedTopics t = MatchSubjects(c, list, "list.json");
    QStringList english;
    for (const EnglishDraft& d : t.english) {
        // Drafts come depth-first with siblings sorted by English name; Moses finds rows 0 and 1
        // through "Moses" and "Musa".
        english << QString("%1:%2:%3").arg(d.level).arg(d.topic.name).arg(d.topic.ayahs.size());
    }
    EXPECT_EQ(english, QStringList({"0:Animals:1", "0:Hereafter:0", "1:Day of Judgement:1",
                                    "0:Prophets:0", "1:Lot:1", "1:Moses:2", "2:Pharaoh:1"}));
    EXPECT_EQ(t.report.size(), 8u);  // Enoch is reported, not listed

    SetTopicTables(c, t.english, t.urdu);
    // TopicIDs follow draft order from 1, so PID names the parent's ID: Pharaoh has 6 for Moses,
    // Day of Judgement 2 for Hereafter, and top-level Prophets 0.
    ASSERT_EQ(c.topics.size(), 7u);
    EXPECT_EQ(c.topics[0].HLevel, 0);
    EXPECT_EQ(c.topics[6].HLevel, 6);
    EXPECT_EQ(c.topics[6].PID, 6);
    EXPECT_EQ(c.topics[2].PID, 2);
    EXPECT_EQ(c.topics[3].PID, 0);
    const auto moses = std::count_if(c.topicRefs.begin(), c.topicRefs.end(),
                                     [](const TopicRef& r) { return r.TopicID == 6; });
    // Moses, TopicID 6, has one reference per matched ayah.
    EXPECT_EQ(moses, 2);
    QStringList urdu;
    for (const UTopicRow& u : c.utopics) {
        urdu << QString("%1 %2").arg(u.TopicID).arg(u.Topic);
    }
    // Urdu topics keep only subjects with ayahs, numbered 1 to 5 in Urdu order; the two empty
    // headings are absent.
    EXPECT_EQ(urdu, QStringList(
                        {u"1 جانور"_qs, u"2 فرعون"_qs, u"3 قیامت"_qs, u"4 لوط"_qs, u"5 موسیٰ"_qs}));
    // The first Urdu reference belongs to "جانور", matched in 1:3 by both its terms.
    EXPECT_EQ(c.utopicRefs.front().SurahID, 1);
    EXPECT_EQ(c.utopicRefs.front().AyahNo, 3);

    // A subject needs all four names and terms, and a fifth element must be a list.
    EXPECT_THROW(MatchSubjects(c, R"([["Only English"]])", "l"), BuildError);
    EXPECT_THROW(MatchSubjects(c, R"([["A", "ا", "a", "ا", "not a list"]])", "l"), BuildError);
}

TEST(ContentTopicsSubjectIndex, SurahNamesAndAyahNumbers) {
    const Content c = TopicContent();
    // Names match despite marks, a surah prefix and a final ه for ة; an unknown name gives 0.
    EXPECT_EQ(SurahByName(c, u"البَقَرَة"_qs), 2);
    EXPECT_EQ(SurahByName(c, u"سورة الفاتحه"_qs), 1);
    EXPECT_EQ(SurahByName(c, u"الكهف"_qs), 0);

    QTemporaryDir dir;
    const auto write = [&](const QString& text) {
        QFile f(dir.path() + "/s.json");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return f.fileName();
    };
    SubjectIndexReport report;
    // Both entries share the subcategory once its leading blank is trimmed, so they form one
    // draft; numbers 1 and 2 of البقرة and 4 of الفاتحة become rows 4, 5 and 3.
    const auto drafts = ReadSubjectIndex(
        c,
        write(u"[{\"category\":\"c\",\"subcategory\":\" قصاص و حدود\",\"surah\":\"البقرة\","
              u"\"verse\":\"يَا أَيُّهَا (1)وَلَكُمْ (2)\"},{\"category\":\"c\",\"subcategory\":"
              u"\"قصاص و حدود\",\"surah\":\"الفاتحة\",\"verse\":\"x (4)\"}]"_qs),
        &report);
    ASSERT_EQ(drafts.size(), 1u);
    EXPECT_EQ(drafts[0].name, u"قصاص و حدود"_qs);
    EXPECT_EQ(drafts[0].ayahs, std::set<int>({3, 4, 5}));
    // Each ayah number read counts as one reference.
    EXPECT_EQ(report.references, 3);

    const struct {
        QString text, error;
    } broken[] = {
        {u"[{\"category\":\"c\",\"subcategory\":\"s\",\"surah\":\"الكهف\",\"verse\":\"x (1)\"}]"_qs,
         u"s.json: unknown surah name \"الكهف\" (entry 1)"_qs},
        {u"[{\"category\":\"c\",\"subcategory\":\"s\",\"surah\":\"البقرة\",\"verse\":\"x (3)\"}]"_qs,
         "no ayah 2:3 (entry 1)"},
        {u"[{\"category\":\"c\",\"subcategory\":\"s\",\"surah\":\"البقرة\",\"verse\":\"x\"}]"_qs,
         "no ayah number"},
        {"[{\"category\":\"c\"}]", "no text field \"subcategory\""},
    };
    // Each broken file must throw; ADD_FAILURE marks any file that is accepted.
    for (const auto& b : broken) {
        const QString path = write(b.text);
        try {
            ReadSubjectIndex(c, path, &report);
            ADD_FAILURE() << "accepted " << b.text.toStdString();
        } catch (const BuildError& e) {
            EXPECT_TRUE(QString(e.what()).contains(b.error)) << e.what();
        }
    }
}
