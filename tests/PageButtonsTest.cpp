/*
 * Tests the main window's previous and next page buttons through the recitation fixture. Each case
 * opens the window at a surah and ayah, either paged or in the full view, clicks one button, and
 * checks where it lands: the surah, the ayah, the list row and the page range. With audio on, it
 * also checks which segments play next. A last test checks how the label buttons recolour under
 * the mouse.
 */
#include "RecitationFixture.h"
#include "platform/MediaPlayer.h"

namespace {

constexpr AudioSide R = AudioSide::Recitation;

using PageButtonsTest = RecitationFixture;

// Surah 84 has 25 ayahs, 81 has 29, 114 has 6.
TEST_F(PageButtonsTest, ButtonsTurnPagesAndStepSurahs) {
    enum Button { Previous, Next };
    struct Case {
        const char* name;
        int surah, ayah, paged;
        Button button;
        // The expected page range is checked only when paged. For example, ayah 15 of surah 84 (25
        // ayahs) lies on page 1, ayahs 10 to 19, so Next lands on ayah 20 with page 20 to 25.
        int toSurah, toAyah, pageFrom, pageTo;  // page 0, 0: not checked (full view)
    } cases[] = {
        {"> on page 1 of 25 ayahs", 84, 15, 1, Next, 84, 25, 20, 25},
        {"> on page 1 of 29 ayahs", 81, 15, 1, Next, 81, 20, 20, 29},
        {"> on the last page", 84, 22, 1, Next, 85, 1, 1, 9},
        {"< on page 1", 84, 15, 1, Previous, 84, 1, 1, 9},
        {"< on page 0", 84, 5, 1, Previous, 83, 1, 1, 9},
        {"< in surah 1, paged", 1, 3, 1, Previous, 1, 1, 1, 7},
        {"> in surah 114, paged", 114, 3, 1, Next, 114, 1, 1, 6},
        {"< in surah 1, full view", 1, 3, 0, Previous, 1, 1, 0, 0},
        {"> in surah 114, full view", 114, 3, 0, Next, 114, 1, 0, 0},
        {"> in the full view", 84, 15, 0, Next, 85, 1, 0, 0},
        {"< in the full view", 84, 15, 0, Previous, 83, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument chooses the paged view (1) or the full view (0). Audio is off in every
        // case.
        TfMain& w = OpenAt(c.surah, c.ayah, rmNone, c.paged);
        if (c.button == Next) {
            w.lblNPageClick();
        } else {
            w.lblPPageClick();
        }
        EXPECT_EQ(w.iSurah, c.toSurah);
        EXPECT_EQ(w.iAyah, c.toAyah);
        EXPECT_EQ(w.iArabicSurah, c.toSurah);
        // The ayah list is zero based, so ayah k sits in row k - 1.
        EXPECT_EQ(w.lstAyah->currentRow(), c.toAyah - 1);
        if (c.pageFrom != 0) {
            EXPECT_EQ(w.iPageFrom, c.pageFrom);
            EXPECT_EQ(w.iPageTo, c.pageTo);
        }
        // With rmNone, turning a page must leave every player stopped.
        EXPECT_EQ(PlayersPlaying(), 0);
    }
}

TEST_F(PageButtonsTest, WithAudioOnTheNewPositionPlays) {
    struct Case {
        const char* name;
        int surah, ayah;
        bool next;
        int toSurah, toAyah;
    } cases[] = {
        {"> in the middle of a surah", 78, 3, true, 78, 10},
        {"> on the last page", 113, 2, true, 114, 1},
        {"< on page 1", 78, 12, false, 78, 1},
        {"< in surah 1, whose audio is open", 1, 3, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // rmBoth lets the click be followed by both the recitation and the translation of the new
        // ayah.
        TfMain& w = OpenAt(c.surah, c.ayah, rmBoth);
        w.lblStartClick();
        PlayFor(30);
        if (c.next) {
            w.lblNPageClick();
        } else {
            w.lblPPageClick();
        }
        // Delivers whatever the click posted, so the queued playback has started before the
        // segments are read.
        QCoreApplication::sendPostedEvents();
        // The recitation of the ayah landed on comes first, then its translation.
        EXPECT_EQ(FinishSegment(), Segment(R, c.toSurah, c.toAyah));
        EXPECT_EQ(FinishSegment(), Segment(AudioSide::Translation, c.toSurah, c.toAyah));
    }
}

TEST_F(PageButtonsTest, LabelButtonsTakeTheWindowColourUnderTheMouse) {
    TfMain& w = OpenAt(1, 1, rmNone);
    for (LabelButton* button : {w.lblPPage, w.lblNPage, w.lblStart, w.lblPause}) {
        SCOPED_TRACE(button->text().toStdString());
        const QColor back = button->BackColor();
        // Hovering turns the text to the window's Base colour, and leaving restores the Text
        // colour. The back colour stays as it was.
        emit button->mouseMove();
        EXPECT_EQ(button->FontColor(), w.palette().color(QPalette::Base));
        emit button->mouseLeave();
        EXPECT_EQ(button->FontColor(), w.palette().color(QPalette::Text));
        EXPECT_EQ(button->BackColor(), back);
    }
}

}  // namespace
