/*
 * Drives the reader's audio sequence through RecitationFixture: each test opens a window at a
 * surah, ayah and mode, clicks Start, then FinishSegment plays the current segment to its reported
 * end and compares it with the string Segment builds for the expected side and position. The
 * sequence tests check which ayah and side follow each end under each mode, the page view and the
 * check boxes, including Pause, Continue and repeated Start. The failure tests check what happens
 * with no sound device, an undecodable file, markers left at 0, a surah without files or a missing
 * folder: which messages appear, which sides are switched off and what still plays.
 */
#include <QFile>
#include <QTemporaryDir>

#include "RecitationFixture.h"
#include "platform/MediaPlayer.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "recitation/AudioMessages.h"
#include "recitation/SurahAudioFiles.h"

namespace {

// Short names for the two sides, so that expected sequences below fit on a line.
constexpr AudioSide R = AudioSide::Recitation;
constexpr AudioSide T = AudioSide::Translation;

using RecitationTest = RecitationFixture;

// Compared character for character with the texts the window shows, so these must match them
// exactly.
const QString kRecitationFailed =
    QStringLiteral("Recitation could not be opend, please check sound device configuration...");
const QString kTranslationFailed =
    QStringLiteral("Translation could not be opened, please check sound device configuration...");

// One expected segment, turned into its expected string by Segment.
struct Heard {
    AudioSide side;
    int surah;
    int ayah;
};

// Start at a position in a mode, then hear the segments one after the other as each ends.
TEST_F(RecitationTest, SegmentsFollowEachOtherByTheMode) {
    // paged is 1 for the paged view and 0 for the full one; heard lists the segments in the order
    // they must play, e.g. 114:6 in both modes wraps round to 1:1.
    struct Case {
        const char* name;
        int surah, ayah, mode, paged;
        std::vector<Heard> heard;
    } cases[] = {
        {"both, before the last ayah",
         1,
         3,
         rmBoth,
         1,
         {{R, 1, 3}, {T, 1, 3}, {R, 1, 4}, {T, 1, 4}}},
        {"recitation, before the last ayah",
         1,
         3,
         rmRecitation,
         1,
         {{R, 1, 3}, {R, 1, 4}, {R, 1, 5}}},
        {"translation, before the last ayah", 1, 3, rmTranslation, 1, {{T, 1, 3}, {T, 1, 4}}},
        {"both, last ayah to the next surah",
         113,
         5,
         rmBoth,
         1,
         {{R, 113, 5}, {T, 113, 5}, {R, 114, 1}}},
        {"both, after 114 comes 1",
         114,
         6,
         rmBoth,
         1,
         {{R, 114, 6}, {T, 114, 6}, {R, 1, 1}, {T, 1, 1}}},
        {"recitation, after 114 comes 1", 114, 6, rmRecitation, 1, {{R, 114, 6}, {R, 1, 1}}},
        {"translation, after 114 comes 1", 114, 6, rmTranslation, 1, {{T, 114, 6}, {T, 1, 1}}},
        {"both, paged, ayah 9 to 10",
         101,
         9,
         rmBoth,
         1,
         {{R, 101, 9}, {T, 101, 9}, {R, 101, 10}, {T, 101, 10}, {R, 101, 11}}},
        {"recitation, full view, ayah 9 to 10",
         101,
         9,
         rmRecitation,
         0,
         {{R, 101, 9}, {R, 101, 10}}},
        {"recitation, paged, ayah 19 to 20",
         78,
         19,
         rmRecitation,
         1,
         {{R, 78, 19}, {R, 78, 20}, {R, 78, 21}}},
    };
    // Each case opens a new window, and SCOPED_TRACE names the case in any failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfMain& w = OpenAt(c.surah, c.ayah, c.mode, c.paged);
        w.lblStartClick();
        std::vector<std::string> expected, heard;
        for (const Heard& h : c.heard) {
            expected.push_back(Segment(h.side, h.surah, h.ayah));
            // Before each segment ends, the ayah list selects the playing ayah; rows count from 0,
            // so ayah 3 is row 2.
            EXPECT_EQ(w.lstAyah->currentRow(), w.iAyah - 1);
            heard.push_back(FinishSegment());
        }
        EXPECT_EQ(heard, expected);
    }
}

// In the paged view the views show ayahs 10 to 11 before ayah 10 plays.
TEST_F(RecitationTest, ThePageTurnsBeforeItsFirstAyahPlays) {
    TfMain& w = OpenAt(101, 9, rmRecitation);
    w.lblStartClick();
    // The ayah markers as the views print them; the page holds ayah 9's until the turn, then ayah
    // 10's.
    const QString ayah9 = u"\uFD3F\u06F9\uFD3E"_qs;
    const QString ayah10 = u"\uFD3F\u06F1\u06F0\uFD3E"_qs;
    EXPECT_TRUE(w.richAyah->toPlainText().contains(ayah9));
    EXPECT_EQ(FinishSegment(), Segment(R, 101, 9));
    EXPECT_EQ(w.mp1->GetMode(), MediaPlayer::Mode::Playing);
    // Surah 101 has 11 ayahs, so the page after ayah 9 shows 10 to 11, and it already does while
    // the recitation of ayah 10 plays.
    EXPECT_EQ(w.iPageFrom, 10);
    EXPECT_EQ(w.iPageTo, 11);
    EXPECT_FALSE(w.richAyah->toPlainText().contains(ayah9));
    EXPECT_TRUE(w.richAyah->toPlainText().contains(ayah10));
}

TEST_F(RecitationTest, PauseAndContinueFinishTheSameSegment) {
    TfMain& w = OpenAt(1, 2, rmBoth);
    w.lblStartClick();
    // The recitation of 1:2 spans 100 to 200 ms, so 40 ms in leaves the position at 140.
    PlayFor(40);
    w.lblPauseClick();
    EXPECT_EQ(w.lblPause->text(), "Continue");
    EXPECT_EQ(w.mp1->GetMode(), MediaPlayer::Mode::Paused);
    EXPECT_EQ(w.mp1->Tag, psPaused);
    EXPECT_EQ(w.mp2->Tag, psIdle);
    // While paused, time on the clock and posted events must leave the position at 140.
    PlayFor(1000);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w.mp1->Position(), 140) << "nothing plays while paused";
    EXPECT_EQ(PlayersPlaying(), 0);
    w.lblPauseClick();
    EXPECT_EQ(w.lblPause->text(), "Pause");
    EXPECT_EQ(w.mp1->Tag, psPlaying);
    // The segment resumes where it paused, hence 140-200 rather than 100-200.
    EXPECT_EQ(FinishSegment(), "recitation 1:2 140-200");
    EXPECT_EQ(FinishSegment(), Segment(T, 1, 2));
    EXPECT_EQ(FinishSegment(), Segment(R, 1, 3));
}

// Showing the reading page again resumes a paused player; the caption stays, and its next
// click resumes nothing.
TEST_F(RecitationTest, ShowingTheReadingPageResumesPausedPlayers) {
    TfMain& w = OpenAt(1, 2, rmTranslation);
    w.lblStartClick();
    // The translation of 1:2 spans 60 to 120 ms; 20 ms in puts it at 80, where it resumes below.
    PlayFor(20);
    w.lblPauseClick();
    // Leaving the reading page for page 2 and coming back restarts mp2, but the caption stays
    // "Continue", so the click below only restores "Pause".
    w.PageControl1->setCurrentIndex(2);
    w.PageControl1->setCurrentIndex(0);
    EXPECT_EQ(w.mp2->GetMode(), MediaPlayer::Mode::Playing);
    EXPECT_EQ(w.mp2->Tag, psPlaying);
    EXPECT_EQ(w.lblPause->text(), "Continue");
    w.lblPauseClick();
    EXPECT_EQ(w.lblPause->text(), "Pause");
    EXPECT_EQ(FinishSegment(), "translation 1:2 80-120");
    EXPECT_EQ(FinishSegment(), Segment(T, 1, 3));
}

TEST_F(RecitationTest, CheckBoxesDuringASegmentTakeEffectAtItsEnd) {
    TfMain& w = OpenAt(1, 3, rmBoth);
    w.lblStartClick();
    // Unchecking changes the mode at once, yet the recitation of 1:3 still plays to its end, and
    // only then does the translation-only sequence apply.
    w.chkRecitationMouseUp();
    EXPECT_EQ(w.iRecitation, rmTranslation);
    EXPECT_FALSE(w.chkRecitation->isChecked());
    EXPECT_TRUE(w.chkTranslation->isChecked());
    EXPECT_EQ(FinishSegment(), Segment(R, 1, 3)) << "the recitation of 1:3 finishes";
    EXPECT_EQ(FinishSegment(), Segment(T, 1, 3));
    // Unchecking during the translation of 1:4 leaves no side on: the segment ends and the
    // sequence stops at ayah 4.
    w.chkTranslationMouseUp();
    EXPECT_EQ(w.iRecitation, rmNone);
    EXPECT_FALSE(w.chkTranslation->isChecked());
    EXPECT_EQ(FinishSegment(), Segment(T, 1, 4));
    EXPECT_EQ(PlayersPlaying(), 0) << "with both boxes unchecked the sequence stops";
    EXPECT_EQ(w.iAyah, 4);
    w.chkTranslationMouseUp();
    EXPECT_EQ(w.iRecitation, rmTranslation);
    EXPECT_TRUE(w.chkTranslation->isChecked());
    EXPECT_EQ(FinishSegment(), Segment(T, 1, 4)) << "checking a box plays the current ayah";
    // Checked during the translation of 1:5, so the recitation joins from 1:6.
    w.chkRecitationMouseUp();
    EXPECT_EQ(w.iRecitation, rmBoth);
    EXPECT_TRUE(w.chkRecitation->isChecked());
    EXPECT_EQ(FinishSegment(), Segment(T, 1, 5));
    EXPECT_EQ(FinishSegment(), Segment(R, 1, 6));
}

// Start with a file open plays the current ayah again from its beginning; the segments it
// replaced never report success, however fast the clicks come.
TEST_F(RecitationTest, StartWithAFileOpenRestartsTheCurrentAyah) {
    TfMain& w = OpenAt(1, 3, rmBoth);
    w.lblStartClick();
    EXPECT_EQ(FinishSegment(), Segment(R, 1, 3));
    PlayFor(20);
    // The translation of 1:3 is playing here; Start stops it and plays the recitation of 1:3 from
    // its start.
    w.lblStartClick();
    EXPECT_EQ(w.mp2->GetMode(), MediaPlayer::Mode::Stopped);
    // Three rounds of Start, Pause and Continue in quick succession; afterwards only one player
    // plays, still on ayah 3, and the full recitation segment is the next to end.
    for (int i = 0; i < 3; ++i) {
        PlayFor(50);
        w.lblStartClick();
        w.lblPauseClick();
        w.lblPauseClick();
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(PlayersPlaying(), 1);
    EXPECT_EQ(w.iAyah, 3);
    EXPECT_EQ(FinishSegment(), Segment(R, 1, 3));
    EXPECT_EQ(FinishSegment(), Segment(T, 1, 3));
}

TEST_F(RecitationTest, VolumeReachesBothPlayers) {
    TfMain& w = OpenAt(1, 1, rmBoth);
    w.lblStartClick();
    // The players' volume is a thousandth of the slider value: 250 gives 0.25 and 0 gives 0.
    EXPECT_DOUBLE_EQ(outputs[0]->volume, 0.5);
    EXPECT_DOUBLE_EQ(outputs[1]->volume, 0.5);
    w.mpVolume->setValue(250);
    EXPECT_EQ(w.iVolume, 250);
    EXPECT_DOUBLE_EQ(outputs[0]->volume, 0.25);
    EXPECT_DOUBLE_EQ(outputs[1]->volume, 0.25);
    w.mpVolume->setValue(0);
    EXPECT_DOUBLE_EQ(outputs[0]->volume, 0.0);
    EXPECT_DOUBLE_EQ(outputs[1]->volume, 0.0);
}

// Without a sound device both files fail to open: the two messages, audio off, and the
// reader goes on without sound.
TEST_F(RecitationTest, WithoutASoundDeviceOpeningFailsWithAMessage) {
    // Set before OpenAt so that the new window's outputs cannot open.
    soundDevice = false;
    TfMain& w = OpenAt(1, 1, rmBoth);
    // Drops any messages from opening the window so that only Start's are compared.
    messages.clear();
    w.lblStartClick();
    EXPECT_EQ(messages, (std::vector<QString>{kRecitationFailed, kTranslationFailed}));
    EXPECT_EQ(w.iRecitation, rmNone);
    EXPECT_FALSE(w.chkRecitation->isChecked());
    EXPECT_FALSE(w.chkTranslation->isChecked());
    EXPECT_FALSE(w.PlayerOpen());
    // A second Start neither retries the surah nor adds a message.
    w.lblStartClick();
    EXPECT_EQ(messages.size(), 2u) << "a failed surah is not tried again";
    // Choosing ayah 5 moves the position without starting any player.
    w.lstAyah->setCurrentRow(4);
    w.lstAyahDblClick();
    EXPECT_EQ(w.iAyah, 5);
    EXPECT_EQ(PlayersPlaying(), 0);
}

// A recitation file that cannot be decoded leaves the recitation out with a message; the
// translation plays on.
TEST_F(RecitationTest, BadRecitationFilesFailToOpenWithAMessage) {
    // A working recitation file of surah 1, read so that its first half can serve as a truncated
    // file.
    QFile good(QDir(content->audio).filePath(AudioFileName(R, 1)));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray mp3 = good.readAll();
    const struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"text", "not an MP3\n"},
        {"truncated", mp3.left(mp3.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        // The folder holds only a bad recitation file for surah 1 and a link to the real
        // translation folder.
        QDir(folder.path()).mkdir(QStringLiteral("recite_dorsam"));
        QFile bad(folder.filePath(AudioFileName(R, 1)));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(c.bytes);
        bad.close();
        QFile::link(QDir(content->audio).filePath(QStringLiteral("trans_urdu")),
                    folder.filePath(QStringLiteral("trans_urdu")));
        UseFolder(folder.path());
        TfMain& w = OpenAt(1, 1, rmBoth);
        messages.clear();
        w.lblStartClick();
        EXPECT_EQ(messages, std::vector<QString>{kRecitationFailed});
        EXPECT_EQ(w.iRecitation, rmTranslation);
        EXPECT_FALSE(w.chkRecitation->isChecked());
        EXPECT_TRUE(w.chkTranslation->isChecked());
        EXPECT_EQ(FinishSegment(), Segment(T, 1, 1));
        // The window goes first, and the folder is restored before the temporary one is removed at
        // the end of the iteration.
        window.reset();
        UseFolder(content->audio);
    }
}

// Markers left at 0 on both sides: a message for each, audio off, nothing opened.
TEST_F(RecitationTest, ASurahWithoutMarkersIsNotPlayed) {
    TfMain& w = OpenAt(1, 1, rmBoth);
    messages.clear();
    // Item 0 is surah 1, so item 1 is surah 2, whose markers are left at 0 on both sides.
    w.lvSurah->setCurrentItem(w.lvSurah->topLevelItem(1));
    w.lvSurahDblClick();
    EXPECT_EQ(w.iSurah, 2);
    EXPECT_EQ(messages, (std::vector{MarkersMissingMessage(R), MarkersMissingMessage(T)}));
    EXPECT_EQ(w.iRecitation, rmNone);
    EXPECT_FALSE(w.chkRecitation->isChecked());
    EXPECT_FALSE(w.chkTranslation->isChecked());
    EXPECT_FALSE(w.PlayerOpen());
    // Item 2 is surah 3; with audio off, moving there brings no message.
    w.lvSurah->setCurrentItem(w.lvSurah->topLevelItem(2));
    w.lvSurahDblClick();
    EXPECT_EQ(messages.size(), 2u) << "with audio off no more messages";
}

// A surah without files switches its side off, saying once how to fetch it.
TEST_F(RecitationTest, ANextSurahWithoutFilesSaysOnceHowToFetchIt) {
    // Ayah 11 is the last of surah 101, so its end moves the reader to 102, which has no files.
    TfMain& w = OpenAt(101, 11, rmRecitation);
    messages.clear();
    w.lblStartClick();
    EXPECT_EQ(FinishSegment(), Segment(R, 101, 11));
    EXPECT_EQ(w.iSurah, 102);
    EXPECT_EQ(w.iAyah, 1);
    EXPECT_EQ(w.iRecitation, rmNone);
    EXPECT_FALSE(w.chkRecitation->isChecked());
    EXPECT_EQ(PlayersPlaying(), 0);
    EXPECT_EQ(messages, std::vector{SurahMissingMessage(R, 102)});
    EXPECT_TRUE(messages[0].contains("zirvan-audio get husary --surahs 102"));
    // Checking the box again neither repeats the message nor stays checked.
    w.chkRecitationMouseUp();
    EXPECT_EQ(messages.size(), 1u) << "said once";
    EXPECT_FALSE(w.chkRecitation->isChecked());
}

// Without the translation folder the translation is left out at once: both modes play the
// recitation alone, on into the next surah.
TEST_F(RecitationTest, AMissingFolderLeavesItsSideOut) {
    // The folder links only the recitation, so the window finds no translation folder when it
    // opens.
    QTemporaryDir folder;
    QFile::link(QDir(content->audio).filePath(QStringLiteral("recite_dorsam")),
                folder.filePath(QStringLiteral("recite_dorsam")));
    UseFolder(folder.path());
    TfMain& w = OpenAt(113, 4, rmBoth);
    EXPECT_FALSE(w.bTransAudio);
    messages.clear();
    w.lblStartClick();
    EXPECT_TRUE(messages.empty()) << "the folder was reported at start";
    EXPECT_EQ(w.iRecitation, rmRecitation);
    EXPECT_FALSE(w.chkTranslation->isChecked());
    EXPECT_EQ(FinishSegment(), Segment(R, 113, 4));
    EXPECT_EQ(FinishSegment(), Segment(R, 113, 5));
    EXPECT_EQ(FinishSegment(), Segment(R, 114, 1));
    // Unchecked during the recitation of 114:2, which still ends before the sequence stops.
    w.chkRecitationMouseUp();
    EXPECT_EQ(w.iRecitation, rmNone);
    EXPECT_EQ(FinishSegment(), Segment(R, 114, 2));
    EXPECT_EQ(FinishSegment(), "none");
    window.reset();
}

// Without the recitation folder, "Both" plays the translation from the first Start on.
TEST_F(RecitationTest, WithoutTheRecitationFolderTheFirstStartPlaysTheTranslation) {
    // The folder links only the translation, so "Both" falls back to the translation at the first
    // Start.
    QTemporaryDir folder;
    QFile::link(QDir(content->audio).filePath(QStringLiteral("trans_urdu")),
                folder.filePath(QStringLiteral("trans_urdu")));
    UseFolder(folder.path());
    TfMain& w = OpenAt(1, 2, rmBoth);
    w.lblStartClick();
    EXPECT_EQ(w.iRecitation, rmTranslation);
    EXPECT_EQ(FinishSegment(), Segment(T, 1, 2));
    EXPECT_EQ(FinishSegment(), Segment(T, 1, 3));
    window.reset();
}

}  // namespace
