/*
 * Walks the main window over the full content through three topic trees, the intro text and the
 * hadith index in Urdu and in English. After each step it checks that text appeared and saves a
 * picture of the window. The fixture reopens the fixture database on the full content and shows
 * the window at a fixed size, so each run gives pictures of the same size. The test skips when
 * that database file is absent.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>

#include "MainWindowFixture.h"
#include "TextFormats.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "views/RichText.h"

// The reader's path through the Topics and The Way pages over the full content (built
// by scripts/build-full-content from the sample sources; skipped without it), with a
// picture of each state in build/artifacts.
namespace {

class TopicsScreenshotTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        // Skipping here, before the base SetUp runs, keeps the test body from running.
        if (!QFile::exists(FullContentPath())) {
            GTEST_SKIP() << "no full content at " << FullContentPath().toStdString();
        }
        MainWindowFixture::SetUp();
        // The database is reopened on the full content before the window is built, because TfMain
        // is handed the database when it is constructed.
        database.Close();
        database.OpenFile(FullContentPath());
        window = std::make_unique<TfMain>(database);
        window->resize(1280, 800);
        window->show();
    }

    void Save(const QString& name) {
        // Handles pending events first so the picture shows the last change laid out and painted.
        QCoreApplication::processEvents();
        const QString folder = QStringLiteral(ZIRVAN_BINARY_DIR "/artifacts");
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grab().save(folder + "/" + name + ".png"));
    }

    // Selects the row and then calls the double-click handler directly, as the reader's
    // double-click would.
    void Choose(int entry) {
        window->lstTopics->setCurrentRow(entry);
        window->lstTopicsDblClick();
    }

    bool HasBlue(const RichEdit& rich) {
        // Samples every fifth character to keep the scan short on long texts, so a blue run
        // shorter than five characters can fall between the samples.
        for (int p = 0; p < rich.CharCount(); p += 5) {
            if (FormatAt(rich, p).foreground().color() == clBlue) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

TEST_F(TopicsScreenshotTest, AReaderWalksTheTopicsAndTheWayPages) {
    TfMain& main = *window;
    // Index 2 is the Topics page. Its tree starts on the commentary, one top-level node per surah,
    // so item 1 is the second surah, whose first child is a heading.
    main.PageControl1->setCurrentIndex(2);
    QTreeWidgetItem* baqarah = main.tvTopics->topLevelItem(1);
    baqarah->setExpanded(true);
    ASSERT_GT(baqarah->childCount(), 0);
    main.tvTopics->setCurrentItem(baqarah->child(0));
    EXPECT_GT(main.richTopic->TextLength(), 0);
    EXPECT_TRUE(HasBlue(*main.richTopic));
    Save("topics-commentary");

    // Entry 1 is the Urdu index, whose top-level nodes are letters with topics under them.
    Choose(1);
    ASSERT_GT(main.tvTopics->topLevelItemCount(), 0);
    QTreeWidgetItem* letter = main.tvTopics->topLevelItem(0);
    letter->setExpanded(true);
    main.tvTopics->setCurrentItem(letter->child(0));
    EXPECT_GT(main.richTopic->TextLength(), 0);
    Save("topics-urdu");

    Choose(2);
    ASSERT_GT(main.tvTopics->topLevelItemCount(), 0);
    letter = main.tvTopics->topLevelItem(0);
    letter->setExpanded(true);
    main.tvTopics->setCurrentItem(letter->child(0));
    EXPECT_GT(main.richTopic->TextLength(), 0);
    EXPECT_TRUE(HasBlue(*main.richTopic));
    Save("topics-english");

    // Entry 4 puts the intro text straight into the view without a tree.
    Choose(4);
    EXPECT_GT(main.richTopic->TextLength(), 0);
    Save("topics-intro");

    // Index 3 is the hadith page. After lblEnglishClick the same entry is chosen again so the
    // hadith reloads in English.
    main.PageControl1->setCurrentIndex(3);
    ASSERT_GT(main.lstIndex->count(), 0);
    main.lstIndex->setCurrentRow(0);
    main.lstIndexDblClick();
    EXPECT_GT(main.richHadith->TextLength(), 0);
    Save("the-way-urdu");
    main.lblEnglishClick();
    main.lstIndex->setCurrentRow(0);
    main.lstIndexDblClick();
    EXPECT_TRUE(main.richHadith->Text().contains("Hadith No "));
    Save("the-way-english");
}
