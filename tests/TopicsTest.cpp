/*
 * Tests the Topics page over TopicsFixture's copy of the content with known commentary, topic and
 * hadith rows. The page has the commentary tree, whose surah nodes load their heading nodes when
 * first expanded, the Urdu and English topic indexes, reference texts and their colours, naming
 * and enabling of list entries, zoom, and pausing of a playing player when the page shows. The
 * last test repeats the page checks over the built content and, if it exists, the full content,
 * comparing tree sizes with row counts read through ContentQuery.
 */
#include <QFile>
#include <QTextCharFormat>
#include <QTreeWidgetItemIterator>
#include <array>

#include "ClockAudioOutput.h"
#include "TextFormats.h"
#include "ToneMp3.h"
#include "TopicsFixture.h"
#include "content/ContentQuery.h"
#include "platform/Fonts.h"
#include "platform/MediaPlayer.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "shell/Scale.h"
#include "topics/MyTreeNode.h"
#include "views/RichText.h"

namespace {

// The word that opens each ayah heading line in the commentary view.
const QString kAyah = QString::fromUtf16(u"\u0622\u06CC\u06C3");

// Surah nodes are the top-level items in surah order, so surah n sits at index n - 1.
QTreeWidgetItem* Surah(TfMain& main, int surah) {
    return main.tvTopics->topLevelItem(surah - 1);
}

// Double-clicks an entry of the topic list as the reader does.
void ChooseTopicSource(TfMain& main, int entry) {
    main.lstTopics->setCurrentRow(entry);
    main.lstTopicsDblClick();
}

// The topics under the letter nodes of the topic tree.
int Descendants(QTreeWidget* tree) {
    int count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // Counts every node that has a parent at any depth, so topics nested deep in the English
        // tree are counted as well.
        count += (*it)->parent() != nullptr;
    }
    return count;
}

bool IsBlue(const RichEdit& rich, int position) {
    // Compares the foreground colour at one position; a position with no format of its own is
    // compared using the empty format.
    return FormatAt(rich, position).foreground().color() == clBlue;
}

QStringList Lines(const RichEdit& rich) {
    // Text joins paragraphs with CRLF, so splitting on it gives one entry per paragraph, as the
    // tests below expect.
    return rich.Text().split(QStringLiteral("\r\n"));
}

}  // namespace

using TopicsTest = TopicsFixture;

TEST_F(TopicsTest, ShowingThePageReadsTheSurahsWithPlaceholders) {
    TfMain& main = OpenFixture();
    main.PageControl1->setCurrentIndex(2);
    // The commentary tree has one node for each of the 114 surahs.
    ASSERT_EQ(main.tvTopics->topLevelItemCount(), 114);
    const QTreeWidgetItem* first = Surah(main, 1);
    // The prefix is 11 characters (number, three spaces, a four-character word, three spaces), and
    // the size check requires at least two more after it.
    EXPECT_TRUE(first->text(0).startsWith(QString::fromUtf16(u"1   \u0633\u0648\u0631\u06C3   ")));
    EXPECT_GT(first->text(0).size(), 12);
    EXPECT_EQ(KeyOf(first), "1");
    EXPECT_EQ(KeyOf(Surah(main, 114)), "114");
    // Until it is expanded, a surah holds one empty placeholder child, which gives it an expander
    // before its headings are read.
    ASSERT_EQ(first->childCount(), 1);
    EXPECT_EQ(first->child(0)->text(0), "");
    // This is the state the page starts in: the commentary source, list row 0 and zoom 100.
    EXPECT_EQ(main.tvTopics->Tag, tmCommentary);
    EXPECT_EQ(main.lstTopics->currentRow(), 0);
    EXPECT_EQ(main.trkTopic->value(), 100);
}

TEST_F(TopicsTest, ASurahsHeadingsAreLoadedOnceOneNodePerRun) {
    TfMain& main = OpenFixture();
    main.TabSheet3Show();
    QTreeWidgetItem* surah = Surah(main, 1);
    // Expanding replaces the placeholder. Ayahs 1 and 2 share H-A, so they become one node keyed
    // 1. Ayah 4 has no heading and adds no node. The two H-A rows of ayah 5 become a second H-A
    // node keyed 5.
    surah->setExpanded(true);
    const QStringList headings{"H-A", "H-B", "H-A", "Adam's sons"};
    EXPECT_EQ(Children(surah), headings);
    EXPECT_EQ(KeyOf(surah->child(0)), "1");
    EXPECT_EQ(KeyOf(surah->child(2)), "5");  // the AyahID where the second run starts
    // Collapsing and expanding again must not add the headings a second time.
    surah->setExpanded(false);
    surah->setExpanded(true);
    EXPECT_EQ(Children(surah), headings);
    // A surah without headings opens empty; showing the page again builds afresh.
    QTreeWidgetItem* third = Surah(main, 3);
    // The fixture deleted every commentary row and added rows only for surahs 1 and 2, so surah 3
    // has none.
    third->setExpanded(true);
    EXPECT_EQ(third->childCount(), 0);
    // Showing the page rebuilds the tree, which puts surah 1 back to its single empty placeholder.
    main.TabSheet3Show();
    EXPECT_EQ(Children(Surah(main, 1)), QStringList{""});
}

TEST_F(TopicsTest, AHeadingShowsItsNotesInReferenceTextOrderUnderBlueAyahHeadings) {
    TfMain& main = OpenFixture();
    main.TabSheet3Show();
    QTreeWidgetItem* surah = Surah(main, 1);
    surah->setExpanded(true);
    // The heading text, not the run, picks the notes, so both H-A nodes show the same four notes.
    // They are sorted by reference as text, as "1" < "10" < "2" < "9" would be, which puts note
    // ten second and note nine last.
    for (int node : {0, 2}) {  // either run's node shows the notes of both runs
        // Cleared first, so the second pass cannot pass on text left by the first.
        main.richTopic->Clear();
        main.tvTopics->setCurrentItem(surah->child(node));
        const QStringList lines = Lines(*main.richTopic);
        // Four notes, each an ayah heading line followed by its note line.
        ASSERT_EQ(lines.size(), 8) << lines.join('|').toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" ") + kAyah + QStringLiteral(" 1 ") +
                                        QChar(0x06D4) + QStringLiteral(" ")));
        EXPECT_TRUE(lines[0].endsWith(':'));
        EXPECT_EQ(lines[1], QString::fromUtf16(u"[\u06F1] note one"));
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral(" ") + kAyah + QStringLiteral(" 5 ")));
        EXPECT_EQ(lines[3], QString::fromUtf16(u"[\u06F1\u06F0] note ten"));
        EXPECT_TRUE(lines[4].startsWith(QStringLiteral(" ") + kAyah + QStringLiteral(" 2 ")));
        EXPECT_EQ(lines[5], QString::fromUtf16(u"[\u06F2] note two"));
        EXPECT_TRUE(lines[6].startsWith(QStringLiteral(" ") + kAyah + QStringLiteral(" 5 ")));
        EXPECT_EQ(lines[7], QString::fromUtf16(u"[\u06F9] note nine"));
    }
    // The ayah heading is blue from "آیۃ" up to the colon; the notes keep their colour.
    RichEdit& rich = *main.richTopic;
    // The first colon closes the first ayah heading.
    const int colon = rich.Find(":", 0, rich.TextLength());
    // Position 0 is the leading space, which stays uncoloured; the blue starts at position 1.
    EXPECT_FALSE(IsBlue(rich, 0));
    EXPECT_TRUE(IsBlue(rich, 1));
    EXPECT_TRUE(IsBlue(rich, colon - 1));
    EXPECT_FALSE(IsBlue(rich, colon));
    // colon + 1 is the paragraph break, so colon + 2 is the first character of the note line.
    EXPECT_FALSE(IsBlue(rich, colon + 2));
    EXPECT_EQ(rich.SelStart(), 0);
    EXPECT_EQ(rich.SelLength(), 0);
    EXPECT_EQ(Face(rich, 1), FaceNaskh);
    EXPECT_EQ(rich.Direction(), Qt::RightToLeft);
    // The base size is Scaled(13, ScaleFont) squared over 20. If Scaled gives 13, that is 169 / 20
    // = 8.45 points.
    EXPECT_DOUBLE_EQ(rich.BasePointSize(), Scaled(13, ScaleFont) * Scaled(13, ScaleFont) / 20.0);
}

TEST_F(TopicsTest, AHeadingWithAQuoteIsJoinedEscaped) {
    TfMain& main = OpenFixture();
    main.TabSheet3Show();
    QTreeWidgetItem* surah = Surah(main, 1);
    surah->setExpanded(true);
    const size_t before = messages.size();
    // The heading of node 3 contains an apostrophe. Its note must still load, and no new message
    // may be recorded.
    main.tvTopics->setCurrentItem(surah->child(3));
    EXPECT_EQ(Lines(*main.richTopic).value(1), QString::fromUtf16(u"[\u06F5] note five"));
    EXPECT_EQ(messages.size(), before);
}

TEST_F(TopicsTest, SurahAndLetterNodesChangeNothing) {
    TfMain& main = OpenFixture();
    main.TabSheet3Show();
    main.richTopic->SetText("kept");
    // Only heading and topic nodes load text. Surah nodes and letter nodes leave the view as it
    // was.
    main.tvTopics->setCurrentItem(Surah(main, 2));
    EXPECT_EQ(main.richTopic->Text(), "kept");
    ChooseTopicSource(main, 1);
    main.tvTopics->setCurrentItem(main.tvTopics->topLevelItem(0));
    EXPECT_EQ(main.richTopic->Text(), "kept");
}

TEST_F(TopicsTest, UrduIndexGroupsRunsOfFirstLettersAndLeadsToAyahs) {
    TfMain& main = OpenFixture();
    main.TabSheet3Show();
    ChooseTopicSource(main, 1);
    EXPECT_EQ(main.tvTopics->Tag, tmUrdu);
    // Topic rows 1, 3, 4 and 7 start with alef, alef, beh and alef. Each run of equal first
    // letters becomes one letter node, which gives three nodes, the last keyed by topic 7.
    ASSERT_EQ(main.tvTopics->topLevelItemCount(), 3);  // alef, beh, alef again
    const QString alef = QString::fromUtf16(kAlef);
    EXPECT_EQ(main.tvTopics->topLevelItem(0)->text(0), alef);
    EXPECT_EQ(main.tvTopics->topLevelItem(1)->text(0), QString::fromUtf16(kBeh));
    EXPECT_EQ(main.tvTopics->topLevelItem(2)->text(0), alef);
    EXPECT_EQ(KeyOf(main.tvTopics->topLevelItem(2)), "7");
    EXPECT_EQ(main.tvTopics->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(main.tvTopics->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(main.tvTopics->font().family(), FaceNaskh);
    EXPECT_EQ(main.tvTopics->font().pixelSize(), 32);

    // Topic 1: surah 1 ayah 2, then surah 2 ayah 1, each with its blue reference line.
    main.tvTopics->setCurrentItem(main.tvTopics->topLevelItem(0)->child(0));
    const QStringList lines = Lines(*main.richTopic);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith("[1 ") && lines[1].endsWith(" 2]"));
    EXPECT_TRUE(lines[3].startsWith("[2 ") && lines[3].endsWith(" 1]"));
    // Positions count one character per paragraph break, while Text uses CRLF. So the reference
    // line starts at lines[0].size() + 1, not + 2.
    const int reference = lines[0].size() + 1;
    EXPECT_TRUE(IsBlue(*main.richTopic, reference));
    EXPECT_TRUE(IsBlue(*main.richTopic, reference + lines[1].size() - 1));
    EXPECT_FALSE(IsBlue(*main.richTopic, 0));
    EXPECT_EQ(Face(*main.richTopic, 0), FaceNaskh);

    // A topic without references leaves the view empty, sized for its font.
    main.tvTopics->setCurrentItem(main.tvTopics->topLevelItem(2)->child(0));
    EXPECT_EQ(main.richTopic->TextLength(), 0);
    EXPECT_EQ(main.richTopic->Direction(), Qt::RightToLeft);
    EXPECT_DOUBLE_EQ(main.richTopic->BasePointSize(),
                     Scaled(13, ScaleFont) * Scaled(13, ScaleFont) / 20.0);
}

TEST_F(TopicsTest, EnglishIndexBuildsFourLevelsFromLevelsAndRowOrder) {
    TfMain& main = OpenFixture();
    main.TabSheet3Show();
    ChooseTopicSource(main, 2);
    EXPECT_EQ(main.tvTopics->Tag, tmEnglish);
    EXPECT_EQ(main.tvTopics->layoutDirection(), Qt::RightToLeft);  // mirrored, as the others
    EXPECT_EQ(main.tvTopics->font().family(), FaceLatin);
    EXPECT_EQ(main.tvTopics->font().pointSize(), 13);
    // Letter nodes come from level-0 topics only: Abraham and Angels under A, Bees under B. Lower
    // levels 3, 6 and 9 nest one step deeper each, under the latest topic one level up in row
    // order.
    ASSERT_EQ(main.tvTopics->topLevelItemCount(), 2);
    const QTreeWidgetItem* a = main.tvTopics->topLevelItem(0);
    EXPECT_EQ(a->text(0), "A");
    // The letter node carries key 1, the id of Abraham, the first topic under it.
    EXPECT_EQ(KeyOf(a), "1");
    EXPECT_EQ(Children(a), (QStringList{"Abraham", "Angels"}));
    const QTreeWidgetItem* isaac = a->child(0)->child(0)->child(0);
    EXPECT_EQ(isaac->text(0), "Isaac");
    EXPECT_EQ(Children(isaac), QStringList{"birth of Isaac"});
    // Babel (level 3) follows Angels in row order, so it nests there even though its name starts
    // with B.
    EXPECT_EQ(Children(a->child(1)), QStringList{"Babel"});  // stays under its letter A
    EXPECT_EQ(Children(main.tvTopics->topLevelItem(1)), QStringList{"Bees"});
    // HLevel 5 is not one of 0, 3, 6 and 9, so the row gets no node.
    EXPECT_TRUE(main.tvTopics->findItems("Odd level", Qt::MatchRecursive).isEmpty());

    // Abraham refers to surah 2 ayah 2 and surah 1 ayah 5. Each reference gives an ayah text line
    // and a reference line, with surah 1 first.
    main.tvTopics->setCurrentItem(a->child(0));
    const QStringList lines = Lines(*main.richTopic);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("It is You we worship"));
    EXPECT_TRUE(lines[1].startsWith("[1 ") && lines[1].endsWith(" 5]"));
    EXPECT_EQ(Face(*main.richTopic, 0), FaceLatin);
    EXPECT_EQ(main.richTopic->Direction(), Qt::LeftToRight);

    // Entry 0 brings back the mirrored commentary tree in Naskh.
    ChooseTopicSource(main, 0);
    // Choosing entry 0 rebuilds the 114-node commentary tree.
    EXPECT_EQ(main.tvTopics->Tag, tmCommentary);
    EXPECT_EQ(main.tvTopics->topLevelItemCount(), 114);
    EXPECT_EQ(main.tvTopics->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(main.tvTopics->font().family(), FaceNaskh);
}

TEST_F(TopicsTest, RowsBreakingTheIndexRulesNeverLeaveATopicWithoutAParent) {
    Execute(QString::fromUtf16(
        u"DELETE FROM t_topic; DELETE FROM t_utopic;"
        u"INSERT INTO t_topic VALUES (1, 'Zeta', 6, 0), (2, 'Alpha', 0, 0), (3, '', 0, 0),"
        u" (4, 'deep', 9, 0);"
        u"INSERT INTO t_utopic VALUES (1, ''), (2, '\u0627 one');"));
    TfMain& main = OpenFixture();
    main.TabSheet3Show();
    ChooseTopicSource(main, 2);
    // Zeta (level 6) comes first with nothing above it, yet it still gets a letter node. Alpha
    // makes A, and the nameless topic gets a letter node of its own.
    ASSERT_EQ(main.tvTopics->topLevelItemCount(), 3);
    EXPECT_EQ(Children(main.tvTopics->topLevelItem(0)), QStringList{"Zeta"});
    EXPECT_EQ(main.tvTopics->topLevelItem(1)->text(0), "A");
    EXPECT_EQ(Children(main.tvTopics->topLevelItem(2)), QStringList{""});
    // The level-9 topic hangs under the last level-3 topic there is.
    EXPECT_EQ(Children(main.tvTopics->topLevelItem(0)->child(0)), QStringList{"deep"});

    ChooseTopicSource(main, 1);
    // In the Urdu index, the empty name and the alef topic give two letter nodes, the first
    // holding the empty topic.
    ASSERT_EQ(main.tvTopics->topLevelItemCount(), 2);
    EXPECT_EQ(Children(main.tvTopics->topLevelItem(0)), QStringList{""});
}

TEST_F(TopicsTest, ReferenceTextsShowTheirTextWithHeadingLinesColoured) {
    TfMain& main = OpenFixture();
    main.TabSheet3Show();
    ChooseTopicSource(main, 2);  // leaves the Latin face in the view
    main.tvTopics->setCurrentItem(main.tvTopics->topLevelItem(0)->child(0));
    // iSurah picks the surah whose summary entry 3 shows.
    main.iSurah = 1;
    ChooseTopicSource(main, 3);
    EXPECT_EQ(main.richTopic->Text(), "Opening: the summary\r\nsecond line");
    EXPECT_TRUE(IsBlue(*main.richTopic, 0));
    // "Opening" is seven characters, so the colon sits at 7 and the blue ends there. Position 20
    // is the break, and 22 lies on the second line.
    EXPECT_TRUE(IsBlue(*main.richTopic, 7));  // the colon
    EXPECT_FALSE(IsBlue(*main.richTopic, 8));
    EXPECT_FALSE(IsBlue(*main.richTopic, 22));
    EXPECT_EQ(Face(*main.richTopic, 0), FaceLatin);  // the face the last view left
    EXPECT_EQ(main.tvTopics->Tag, tmEnglish);        // the tree stays

    main.iSurah = 2;  // a surah without a summary gives an empty view
    ChooseTopicSource(main, 3);
    EXPECT_EQ(main.richTopic->TextLength(), 0);
    ChooseTopicSource(main, 4);
    EXPECT_EQ(main.richTopic->Text(), "Intro heading: text\r\nplain");
}

TEST_F(TopicsTest, EntriesAreNamedByTheContentAndDisabledWithoutText) {
    const QStringList names{"Topics - Commentary",    "Topics - Urdu",
                            "Topics - English",       "Summary - Current Surah",
                            "Intro - Zirvan",         "Biography - Test Biographer",
                            "Biography - Commentator"};
    const bool enabled[] = {true, true, true, true, true, true, false};
    // With these source rows gone their captions are gone too, and the expected names are the
    // generic ones. The fixture emptied the About row with id 3, and only entry 6 is expected
    // disabled.
    Execute("DELETE FROM t_source WHERE Slot IN ('tafseer', 'utopic', 'topic', 'about1')");
    TfMain& again = OpenFixture();
    for (int entry = 0; entry < 7; ++entry) {
        const QListWidgetItem* item = again.lstTopics->item(entry);
        EXPECT_EQ(item->text(), names[entry]) << entry;
        EXPECT_EQ(bool(item->flags() & Qt::ItemIsEnabled), enabled[entry]) << entry;
    }
    // A disabled entry does nothing when it is chosen.
    again.richTopic->SetText("kept");
    ChooseTopicSource(again, 6);
    EXPECT_EQ(again.richTopic->Text(), "kept");
}

TEST_F(TopicsTest, TheZoomBarZoomsTheTopicText) {
    TfMain& main = OpenFixture();
    main.trkTopic->setValue(150);
    // The bar value is taken as a percentage, so 150 gives a factor of 1.5.
    EXPECT_DOUBLE_EQ(main.richTopic->ZoomFactor(), 1.5);
    main.trkTopic->setValue(0);
    // A value of 0 leaves the zoom unchanged; only showing the page resets it to 1.0.
    EXPECT_DOUBLE_EQ(main.richTopic->ZoomFactor(), 1.5);
    main.TabSheet3Show();
    EXPECT_DOUBLE_EQ(main.richTopic->ZoomFactor(), 1.0);
}

TEST_F(TopicsTest, ShowingTheTopicsOrTheWayPagePausesAPlayingPlayer) {
    QTemporaryDir dir;
    const QString file = dir.filePath("tone.mp3");
    if (!WriteToneMp3(Tone{}, file)) {
        GTEST_SKIP() << "lame is not available";
    }
    TfMain& main = OpenFixture();
    main.TabSheet3Show();  // without players: nothing to pause
    for (int page : {2, 3}) {
        MediaPlayer playing(std::make_unique<ClockAudioOutput>());
        MediaPlayer idle(std::make_unique<ClockAudioOutput>());
        playing.Open(file);
        playing.Play(0, 500);
        playing.Tag = psPlaying;
        main.mp1 = &idle;
        main.mp2 = &playing;
        // Going to page 0 first makes the change to `page` a real index change, so the page's show
        // handling runs.
        main.PageControl1->setCurrentIndex(0);
        main.PageControl1->setCurrentIndex(page);
        // Only the player tagged as playing is paused; the idle one keeps its tag.
        EXPECT_EQ(playing.Tag, psPaused) << page;
        EXPECT_EQ(playing.GetMode(), MediaPlayer::Mode::Paused) << page;
        EXPECT_EQ(idle.Tag, psIdle) << page;
        // Cleared before the local players are destroyed at the end of the pass, so the window
        // holds no pointer to them.
        main.mp1 = main.mp2 = nullptr;
    }
}

// The pages over the content as built from the npm packages, and over the full content
// where scripts/build-full-content has built it: every surah listed, with its commentary
// headings where there is a commentary; the topic entries named after what the content
// holds, those of what it lacks disabled; the generated topic indexes whole in their
// trees; the hadith index as long as the collection, and without hadith a view that says
// how to get them.
using TopicsOnBuiltContentTest = MainWindowFixture;

TEST_F(TopicsOnBuiltContentTest, PagesShowWhatTheContentHolds) {
    struct Case {
        const char* name;
        QString path;
        QStringList entries;
        std::array<bool, 7> enabled;
        bool headings, hadith;
    } cases[] = {
        {"npm content",
         QStringLiteral(ZIRVAN_CONTENT_DB),
         {"Topics - Commentary", "Topics - Urdu", "Topics - English", "Summary - Current Surah",
          "Intro - Zirvan", "Biography - Maududi", "Biography - Commentator"},
         {false, true, true, false, true, true, false},
         false,
         false},
        {"full content",
         FullContentPath(),
         {"Topics - Urdu commentary", "Topics - Urdu", "Topics - English",
          "Summary - Current Surah", "Intro - Zirvan", "Biography - Fateh Muhammad Jalandhry",
          "Biography - Commentator"},
         {true, true, true, false, true, true, true},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!QFile::exists(c.path)) {
            continue;  // the full content is built on demand
        }
        // Cleared so the message check at the end counts only this case's messages.
        messages.clear();
        TfMain& main = OpenContent(c.path);
        const auto count = [&](const char* sql) {
            ContentQuery query(database);
            query.SetSQL(QString::fromLatin1(sql));
            query.Open();
            // Reads the count from the opened query through Fields(1).
            return query.Fields(1).AsInteger();
        };
        main.PageControl1->setCurrentIndex(2);
        ASSERT_EQ(main.tvTopics->topLevelItemCount(), 114);
        QTreeWidgetItem* baqarah = Surah(main, 2);
        baqarah->setExpanded(true);
        // Only contents with a commentary give surah 2 heading nodes.
        EXPECT_EQ(baqarah->childCount() > 0, c.headings);
        for (int entry = 0; entry < 7; ++entry) {
            EXPECT_EQ(main.lstTopics->item(entry)->text(), c.entries[entry]);
            EXPECT_EQ(bool(main.lstTopics->item(entry)->flags() & Qt::ItemIsEnabled),
                      c.enabled[entry])
                << entry;
        }
        ChooseTopicSource(main, 1);
        // Every Urdu topic row must become a node below a letter.
        EXPECT_EQ(Descendants(main.tvTopics), count("SELECT COUNT(*) FROM t_utopic"));
        ChooseTopicSource(main, 2);
        // Every English row whose level is 0, 3, 6 or 9 must become a node.
        EXPECT_EQ(Descendants(main.tvTopics),
                  count("SELECT COUNT(*) FROM t_topic WHERE HLevel IN (0, 3, 6, 9)"));
        EXPECT_GT(count("SELECT COUNT(*) FROM t_utopic"), 100);
        EXPECT_GT(count("SELECT COUNT(*) FROM t_topic"), 100);
        ChooseTopicSource(main, 4);
        EXPECT_GT(main.richTopic->TextLength(), 0);

        main.PageControl1->setCurrentIndex(3);
        const int hadith = count("SELECT COUNT(*) FROM t_hadith");
        EXPECT_EQ(hadith > 0, c.hadith);
        // The hadith list has one entry per row. With no rows, the view carries the text that says
        // how to get them.
        EXPECT_EQ(main.lstIndex->count(), hadith);
        const QString explanation = main.richHadith->Text();
        EXPECT_EQ(explanation.contains("scripts/run fetches the full content"), !c.hadith);
        main.lblEnglishClick();
        EXPECT_EQ(main.lstIndex->count(), hadith);
        // Switching to English keeps the same count and leaves the view's text unchanged.
        EXPECT_EQ(main.richHadith->Text(), explanation);
        // At most two messages, those about the audio folder, may appear while this case runs.
        EXPECT_TRUE(messages.size() <= 2u);  // only the audio folder notices
    }
}
