/*
 * Drives the reader's go-to handlers for the ayah, surah, para and ruku lists, and checks where
 * the position lands and which audio segment plays next. Each test opens the window at a
 * surah:ayah with an audio mode through OpenAt, selects an entry with the helpers below, then
 * calls the double-click handler directly instead of sending mouse events. With audio off only the
 * position moves. With audio on, a handler plays the current ayah when nothing is open yet;
 * otherwise it stops the player and plays the chosen ayah. FinishSegment reports each played
 * segment in order.
 */
#include "RecitationFixture.h"
#include "navigation/ParaRaku.h"
#include "platform/MediaPlayer.h"

namespace {

// Shorthand for the recitation side in the expected segments.
constexpr AudioSide R = AudioSide::Recitation;

using GoToTest = RecitationFixture;

// Surah n sits at top-level row n-1; only the selection changes here, the handler does the move.
void SelectSurah(TfMain& w, int surah) {
    w.lvSurah->setCurrentItem(w.lvSurah->topLevelItem(surah - 1));
}

// Para n sits at top-level row n-1.
void SelectPara(TfMain& w, int para) {
    w.lvPara->setCurrentItem(w.lvPara->topLevelItem(para - 1));
}

// Selects the entry of the para's ruku list that begins at surah:ayah.
bool SelectParaRaku(TfMain& w, int surah, int ayah) {
    for (int row = 0; row < w.lstPRaku->count(); ++row) {
        const TParaRaku* ruku = ParaRakuOf(w.lstPRaku->item(row));
        if (ruku != nullptr && ruku->iSurahNo == surah && ruku->iAyahNo == ayah) {
            w.lstPRaku->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

TEST_F(GoToTest, WithAudioOffTheListsMoveThePositionOnly) {
    TfMain& w = OpenAt(1, 1, rmNone);
    // Row 4 is ayah 5; the second double-click on the same row keeps ayah 5.
    w.lstAyah->setCurrentRow(4);
    w.lstAyahDblClick();
    EXPECT_EQ(w.iAyah, 5);
    EXPECT_EQ(w.lstAyah->currentRow(), 4);
    w.lstAyahDblClick();
    EXPECT_EQ(w.iAyah, 5);
    // Para 30 begins at 78:1, so the para handler moves iSurah, iAyah and iArabicSurah together.
    SelectPara(w, 30);
    w.lvParaDblClick();
    EXPECT_EQ(w.iSurah, 78);
    EXPECT_EQ(w.iAyah, 1);
    EXPECT_EQ(w.iArabicSurah, 78);
    SelectSurah(w, 101);
    w.lvSurahDblClick();
    EXPECT_EQ(w.iSurah, 101);
    EXPECT_EQ(w.iAyah, 1);
    EXPECT_EQ(PlayersPlaying(), 0);
}

// Audio on but nothing opened yet: the chosen ayah is not taken, the current one plays.
TEST_F(GoToTest, DoubleClickingAnAyahBeforeAnyAudioPlaysTheCurrentAyah) {
    TfMain& w = OpenAt(1, 1, rmBoth);
    w.lstAyah->setCurrentRow(4);
    w.lstAyahDblClick();
    EXPECT_EQ(w.iAyah, 1);
    EXPECT_EQ(FinishSegment(), Segment(R, 1, 1));
}

TEST_F(GoToTest, WithAFileOpenAnAyahStopsThePlayerAndPlays) {
    TfMain& w = OpenAt(1, 1, rmBoth);
    w.lblStartClick();
    // The player runs for a while first, so the double-click interrupts audio already in progress.
    PlayFor(30);
    w.lstAyah->setCurrentRow(4);
    w.lstAyahDblClick();
    EXPECT_EQ(w.iAyah, 5);
    EXPECT_EQ(PlayersPlaying(), 1);
    PlayFor(30);
    w.lstAyahDblClick();
    // In rmBoth the recitation segment is followed by the translation of the same ayah.
    EXPECT_EQ(FinishSegment(), Segment(R, 1, 5)) << "the current ayah plays again from its start";
    EXPECT_EQ(FinishSegment(), Segment(AudioSide::Translation, 1, 5));
}

TEST_F(GoToTest, TheShownSurahRestartsAtItsFirstAyahOnItsFirstPage) {
    TfMain& w = OpenAt(101, 10, rmRecitation);
    w.lblStartClick();
    // Opening at 101:10 puts iPageFrom on 10; the double-click on the shown surah brings it back
    // to 1.
    EXPECT_EQ(w.iPageFrom, 10);
    SelectSurah(w, 101);
    w.lvSurahDblClick();
    EXPECT_EQ(w.iAyah, 1);
    EXPECT_EQ(w.iPageFrom, 1);
    EXPECT_EQ(FinishSegment(), Segment(R, 101, 1));
}

TEST_F(GoToTest, AnotherSurahOpensItsAudioAndPlays) {
    TfMain& w = OpenAt(1, 3, rmBoth);
    w.lblStartClick();
    SelectSurah(w, 114);
    w.lvSurahDblClick();
    EXPECT_EQ(w.iSurah, 114);
    EXPECT_EQ(w.iAudioSurah, 114);
    EXPECT_EQ(FinishSegment(), Segment(R, 114, 1));
}

// A para that begins in the current surah is reached like an ayah: with a file open or not,
// the position moves to its first ayah, which plays.
TEST_F(GoToTest, AParaOfTheCurrentSurahMovesToItsFirstAyahAndPlays) {
    // Run once with audio started and once without; both paths must land on 78:1 and play it.
    for (const bool started : {true, false}) {
        SCOPED_TRACE(started ? "a file open" : "nothing open");
        TfMain& w = OpenAt(78, 25, rmRecitation);
        if (started) {
            w.lblStartClick();
        }
        SelectPara(w, 30);
        w.lvParaDblClick();
        EXPECT_EQ(w.iSurah, 78);
        EXPECT_EQ(w.iAyah, 1);
        EXPECT_EQ(w.iPageFrom, 1);
        EXPECT_EQ(FinishSegment(), Segment(R, 78, 1));
    }
}

TEST_F(GoToTest, AParaRukuInAnotherSurahOpensItThenMovesWithinIt) {
    TfMain& w = OpenAt(114, 1, rmRecitation);
    w.lblStartClick();
    ASSERT_TRUE(SelectParaRaku(w, 78, 31));
    w.lstPRakuDblClick();
    EXPECT_EQ(w.iSurah, 78);
    EXPECT_EQ(w.iAyah, 31);
    // The flag is expected to be clear once the handler returns, after both the surah switch and
    // the move within it.
    EXPECT_FALSE(w.bSurahChanged);
    EXPECT_EQ(FinishSegment(), Segment(R, 78, 31));
    ASSERT_TRUE(SelectParaRaku(w, 78, 1));
    w.lstPRakuDblClick();
    EXPECT_EQ(w.iAyah, 1);
    EXPECT_EQ(FinishSegment(), Segment(R, 78, 1));
}

TEST_F(GoToTest, ASurahRukuPlaysItsFirstAyah) {
    TfMain& w = OpenAt(78, 5, rmRecitation);
    w.lblStartClick();
    // Row 1 of surah 78's ruku list is its second ruku, which begins at ayah 31.
    w.lstSRaku->setCurrentRow(1);
    w.lstSRakuDblClick();
    EXPECT_EQ(w.iAyah, 31);
    EXPECT_EQ(FinishSegment(), Segment(R, 78, 31));
}

// Choosing the para-ruku entry of the current ayah plays it again, also after an entry of
// another surah was chosen before any audio was open.
TEST_F(GoToTest, TheCurrentParaRukuEntryPlaysAgain) {
    TfMain& w = OpenAt(114, 1, rmRecitation);
    // This first choice comes before any audio is open; the second double-click on the same entry
    // must still play 78:31.
    ASSERT_TRUE(SelectParaRaku(w, 78, 31));
    w.lstPRakuDblClick();
    EXPECT_EQ(w.iSurah, 78);
    PlayFor(30);
    ASSERT_TRUE(SelectParaRaku(w, 78, 31));
    w.lstPRakuDblClick();
    EXPECT_EQ(FinishSegment(), Segment(R, 78, 31));
}

}  // namespace
