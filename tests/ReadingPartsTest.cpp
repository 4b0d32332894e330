/*
 * Checks that the translation and commentary views, when filled in parts, end up the same as if
 * the text had been added whole. In that case the first part is shown at once and the rest is
 * added from the event loop. The text, blue runs, faces and sizes must match. The fixture reopens
 * the window over the full content. StepByStep builds the expected commentary by hand through the
 * same view calls, and StateOf takes a snapshot of any view so the two can be compared field by
 * field. The other tests run the event loop a set number of turns and check what the view or the
 * stored settings hold afterwards.
 */
#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include "MainWindowFixture.h"
#include "TextFormats.h"
#include "content/ContentQuery.h"
#include "platform/Fonts.h"
#include "platform/RichEdit.h"
#include "shell/Scale.h"

// The translation and the commentary over the full content (built by scripts/build-full-content
// from the sample sources; skipped without it): the first part shown at once and the rest added
// from the event loop hold exactly the text, faces, highlight and line heads of the text added
// whole; a move or a close during the filling leaves nothing stale and loses nothing.
namespace {

// The path is fixed at build time. SetUp skips every test here when no file is there.
const QString kFullContent = QStringLiteral(ZIRVAN_BINARY_DIR "/content/zirvan-full.db");

// A snapshot of a view. Two views match only if all four fields are equal.
struct ViewState {
    QString text;
    QString blue;
    QString faces;  // 'n' Nastaleeq, 'q' Indo-Pak, '-' a paragraph break
    // One size per character that is not a paragraph break, in order. A size change on any single
    // character therefore shows up.
    std::vector<double> sizes;
};

// Walks every position from 0 to CharCount()-1. A break adds '-' and no size, so faces is longer
// than sizes by the number of breaks.
ViewState StateOf(const RichEdit& rich) {
    ViewState state;
    state.text = rich.Text();
    state.blue = BlueRuns(rich);
    for (int p = 0; p < rich.CharCount(); ++p) {
        if (IsBreak(rich, p)) {
            state.faces += '-';
            continue;
        }
        // Any face other than FaceIndoPak counts as 'n'.
        state.faces += Face(rich, p) == FaceIndoPak ? 'q' : 'n';
        state.sizes.push_back(FormatAt(rich, p).fontPointSize());
    }
    return state;
}

class ReadingPartsTest : public MainWindowFixture {
  protected:
    // GTEST_SKIP returns from SetUp, so the base setup never runs when the content is missing.
    // Otherwise the base database is reopened on the full content, and a fresh window is shown at
    // a fixed size and given one event pass before the test starts.
    void SetUp() override {
        if (!QFile::exists(kFullContent)) {
            GTEST_SKIP() << "no full content at " << kFullContent.toStdString();
        }
        MainWindowFixture::SetUp();
        database.Close();
        database.OpenFile(kFullContent);
        window = std::make_unique<TfMain>(database);
        window->resize(1280, 800);
        window->show();
        QCoreApplication::processEvents();
    }

    TfMain& Main() { return *window; }

    // Same steps as ReadingPageFixture::MoveTo, but it first forces the whole-surah view, so
    // paging does not depend on stored settings.
    void MoveTo(int surah, int ayah) {
        TfMain& main = Main();
        main.iSurah = surah;
        main.iAyah = ayah;
        main.iPagedView = 0;
        main.LoadAyahRakuLists();
        main.SyncPosition();
        main.ShowArabicText();
        main.ShowTranslation();
        main.HighlightArabicAyah();
    }

    // The notes of an ayah as the commentary view joins them into lines.
    QStringList Lines(int surah, int ayah) {
        // Fields are numbered from 1 here: RefNo, Tafseer, TFTopic. Rows come in TafseerID order.
        ContentQuery query(database);
        query.SetSQL(QStringLiteral("SELECT RefNo, Tafseer, TFTopic FROM t_tafseer JOIN t_ayah ON "
                                    "t_ayah.AyahID = t_tafseer.AyahID WHERE t_ayah.SurahID=%1 AND "
                                    "AyahNo=%2 ORDER BY TafseerID")
                         .arg(surah)
                         .arg(ayah));
        QStringList lines;
        QString last;
        for (query.Open(); !query.Eof(); query.Next()) {
            const QString topic = query.Fields(3).AsString();
            QString heading;
            // A heading is added only when the topic is non-empty and differs from the last
            // non-empty one. For topics A, A, "", A, only the first row gets "A:\n", because an
            // empty topic does not reset last.
            if (!topic.isEmpty() && topic != last) {
                heading = topic + ":\n";
                last = topic;
            }
            lines << "[" + query.Fields(1).AsString() + "]" + heading + query.Fields(2).AsString();
        }
        return lines;
    }

    // The commentary added to the view line by line, its heads coloured on the laid out plain
    // text, then the face, size and quotations given, each step on the whole text.
    ViewState StepByStep(int surah, int ayah) {
        // Works on the window's own commentary view. Call it before ShowTafseer, which then
        // refills the same view.
        RichEdit* rich = Main().richTafseer;
        rich->Clear();
        for (const QString& line : Lines(surah, ayah)) {
            rich->AddLine(line);
        }
        ColourLineHeads(rich, "]");
        ColourLineHeads(rich, ":");
        SetRichFont(rich, 3, Scaled(14, ScaleFont));
        // The loop gives each "{"…"}" span the Indo-Pak face. The search starts one past p. An
        // unclosed "{" runs to the end of the text, and then c < 0 ends the loop. For example, "{"
        // at 5 and "}" at 8 selects 3 characters starting at 5.
        for (int p = 0; p >= 0;) {
            const int o = ViewFind(rich, "{", p + 1);
            if (o < 0) {
                break;
            }
            const int c = ViewFind(rich, "}", o);
            rich->SetSelection(o, (c < 0 ? rich->CharCount() : c) - o);
            rich->SetSelFace(FaceIndoPak);
            p = c;
        }
        return StateOf(*rich);
    }
};

// For each ayah, the hand-built expectation is taken first, then ShowTafseer refills the view and
// the two snapshots must agree. The ASSERT keeps an empty commentary from passing without checking
// anything.
TEST_F(ReadingPartsTest, PartsHoldTheTextFormatsAndLineHeadsOfTheWholeCommentary) {
    const std::pair<int, int> ayahs[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 6}, {2, 30}, {2, 255}};
    for (const auto& [surah, ayah] : ayahs) {
        const QString at = QStringLiteral("%1:%2").arg(surah).arg(ayah);
        MoveTo(surah, ayah);
        const ViewState expected = StepByStep(surah, ayah);
        ASSERT_FALSE(expected.text.isEmpty()) << at.toStdString();
        Main().ShowTafseer();
        const ViewState shown = StateOf(*Main().richTafseer);
        EXPECT_EQ(shown.text, expected.text) << at.toStdString();
        EXPECT_EQ(shown.blue, expected.blue) << at.toStdString();
        EXPECT_EQ(shown.faces, expected.faces) << at.toStdString();
        EXPECT_EQ(shown.sizes, expected.sizes) << at.toStdString();
    }
}

// Commentary 1:1 is long enough that parts are still waiting right after the move. Up to 1000
// event turns let them finish. The full text must be more than three times the first part and must
// begin with it.
TEST_F(ReadingPartsTest, ALongCommentaryShowsItsStartAtOnceAndTheRestFromTheEventLoop) {
    MoveTo(1, 1);
    RichEdit* rich = Main().richTafseer;
    ASSERT_TRUE(rich->PartsWaiting());
    const int first = rich->document()->characterCount();
    const QString start = rich->document()->toPlainText();
    for (int turns = 0; rich->PartsWaiting() && turns < 1000; ++turns) {
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(rich->PartsWaiting());
    EXPECT_GT(rich->document()->characterCount(), 3 * first);
    EXPECT_TRUE(rich->document()->toPlainText().startsWith(start));
    // Text() separates lines with "\r\n". The heading's own "\n" also starts a line, so the
    // expected lines are split again on '\n'.
    EXPECT_EQ(rich->Text().split("\r\n"), Lines(1, 1).join('\n').split('\n'));
}

// One event turn leaves the fill partway through. After the move, nothing from 1:1 may remain,
// even after 200 more turns.
TEST_F(ReadingPartsTest, AMoveDuringTheFillingShowsOnlyTheNewAyahsCommentary) {
    MoveTo(1, 1);
    ASSERT_TRUE(Main().richTafseer->PartsWaiting());
    QCoreApplication::processEvents();
    Main().MoveToAyah(2);
    for (int turns = 0; turns < 200; ++turns) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(Main().richTafseer->Text().split("\r\n"), Lines(1, 2).join('\n').split('\n'));
}

// Moving 2:1 → 2:2 → 2:1 leaves parts waiting. The window is destroyed with the fill still
// pending, and one event turn then lets any queued part run. The stored position must still be
// 2:1.
TEST_F(ReadingPartsTest, ClosingDuringTheFillingKeepsThePosition) {
    MoveTo(2, 1);
    Main().MoveToAyah(2);
    Main().MoveToAyah(1);
    ASSERT_TRUE(Main().richTafseer->PartsWaiting());
    window.reset();
    QCoreApplication::processEvents();
    const auto stored = StoredSettings();
    EXPECT_EQ(stored.value("iSurah").toInt(), 2);
    EXPECT_EQ(stored.value("iAyah").toInt(), 1);
}

TEST_F(ReadingPartsTest, TheTranslationHighlightsTheSameAyahBeforeAndAfterTheRestComes) {
    // Translation choices 0 and 2. Ayah 286 is the last of surah 2, and no parts are expected to
    // wait there.
    for (int trans : {0, 2}) {
        Main().iTrans = trans;
        Main().cbTrans->setCurrentIndex(trans);
        for (int ayah : {1, 100, 286}) {
            const QString at = QStringLiteral("%1 2:%2").arg(trans).arg(ayah);
            MoveTo(2, ayah);
            RichEdit* rich = Main().richTrans;
            EXPECT_EQ(rich->PartsWaiting(), ayah != 286) << at.toStdString();
            const QString early = rich->HighlightedText();
            const int caret = rich->SelStart();
            EXPECT_FALSE(early.isEmpty()) << at.toStdString();
            // The whole text in, the highlight found on it again.
            EXPECT_TRUE(rich->Text().endsWith(trans == 0 ? QString(QChar(0xFD3E)) : "(286)"));
            // Running the highlight again must find the same text at the same caret. The last
            // character must also carry the same face and size as the first.
            Main().HighlightTransAyah();
            EXPECT_EQ(rich->HighlightedText(), early) << at.toStdString();
            EXPECT_EQ(rich->SelStart(), caret) << at.toStdString();
            EXPECT_EQ(Face(*rich, rich->CharCount() - 1), Face(*rich, 0)) << at.toStdString();
            EXPECT_EQ(FormatAt(*rich, rich->CharCount() - 1).fontPointSize(),
                      FormatAt(*rich, 0).fontPointSize())
                << at.toStdString();
        }
    }
}

}  // namespace
