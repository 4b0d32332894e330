#include <QFile>
#include <QTemporaryDir>

#include "RecitationFixture.h"
#include "ToneMp3.h"
#include "platform/MediaPlayer.h"
#include "platform/TabStrip.h"
#include "recitation/AudioMessages.h"
#include "recitation/SurahAudioFiles.h"

namespace {

constexpr AudioSide R = AudioSide::Recitation;
constexpr AudioSide T = AudioSide::Translation;

class ListeningTest : public RecitationFixture {
  protected:
    // Plays every output on in steps of 10 ms until `count` segments have ended; each as
    // "surah:ayah heard-ms", the sound the outputs played while it lasted.
    std::vector<std::string> HearSegments(int count) {
        std::vector<std::string> heard;
        qint64 frames = 0;
        std::string at = Position();
        for (int step = 0; step < 1000 && int(heard.size()) < count; ++step) {
            const size_t before = reportsSeen;
            for (ClockAudioOutput* output : outputs) {
                frames += output->Advance(10);
            }
            QCoreApplication::sendPostedEvents();
            if (reportsSeen != before) {
                heard.push_back(at + " " + std::to_string(frames * 1000 / 44100));
                frames = 0;
                at = Position();
            }
        }
        return heard;
    }

    std::string Position() const {
        return std::to_string(window->iSurah) + ":" + std::to_string(window->iAyah);
    }
};

// Ayah after ayah of one file the player goes on decoding: the output never plays silence
// between them, and each boundary is reported when the output has played up to it, although
// it has been handed 50 ms further.
TEST_F(ListeningTest, AyahsOfOneFileFollowWithoutAGap) {
    for (const int mode : {rmRecitation, rmTranslation}) {
        SCOPED_TRACE(mode == rmRecitation ? "recitation" : "translation");
        TfMain& w = OpenAt(1, 1, mode);
        const bool recitation = mode == rmRecitation;
        const int ayahMs = recitation ? kRecitationMs : kTranslationMs;
        ClockAudioOutput& output = *outputs[recitation ? 0 : 1];
        MediaPlayer& player = *(recitation ? w.mp1 : w.mp2);
        output.queueMs = 50;
        w.lblStartClick();
        std::vector<int> starts{0};  // ms played when each ayah was highlighted
        qint64 missing = 0;          // frames of silence the output played between ayahs
        for (int ms = 10; ms <= 7 * ayahMs; ms += 10) {
            const qint64 got = output.Advance(10);
            if (ms > 10 && ms <= 7 * ayahMs - 50) {
                missing += 441 - got;
                EXPECT_EQ(player.GetMode(), MediaPlayer::Mode::Playing) << ms;
            }
            QCoreApplication::sendPostedEvents();
            if (w.iSurah == 1 && w.iAyah > int(starts.size())) {
                starts.push_back(ms);
                EXPECT_EQ(player.Position(), ms) << "what was heard";
            }
        }
        EXPECT_EQ(missing, 0);
        std::vector<int> expected;
        for (int ayah = 1; ayah <= 7; ++ayah) {
            expected.push_back((ayah - 1) * ayahMs);
        }
        EXPECT_EQ(starts, expected);
    }
}

// Recitation then translation: the translation's player starts when the recitation's last
// frame is as far from being heard as its own output's latency, so that what the two outputs
// play together is one sound without a gap or an overlap.
TEST_F(ListeningTest, AChangeOfSideAddsNoGapNorOverlap) {
    TfMain& w = OpenAt(1, 1, rmBoth);
    for (ClockAudioOutput* output : outputs) {
        output->queueMs = 50;
    }
    w.lblStartClick();
    qint64 pulled = 0;
    qint64 heardBefore = 0;
    std::vector<int> uneven;  // the steps in which less or more than 10 ms were heard
    const int total = 2 * (kRecitationMs + kTranslationMs);
    for (int ms = 10; ms <= total; ms += 10) {
        qint64 queued = 0;
        for (ClockAudioOutput* output : outputs) {
            pulled += output->Advance(10);
        }
        QCoreApplication::sendPostedEvents();
        for (ClockAudioOutput* output : outputs) {
            queued += output->QueuedFrames();
        }
        const qint64 heard = pulled - queued;
        if (heard - heardBefore != 441) {
            uneven.push_back(ms);
        }
        heardBefore = heard;
    }
    EXPECT_EQ(uneven, std::vector<int>{});
    EXPECT_EQ(w.iAyah, 3);
}

// A folder with one file per ayah: each ayah plays its whole file, the next following without a
// gap; the Bismillah plays first as part of ayah 1 of every surah but 1 and 9.
TEST_F(ListeningTest, AnAyahByAyahFolderPlaysEachAyahsFile) {
    QTemporaryDir folder;
    const QString audio = folder.filePath(QStringLiteral("recite_dorsam"));
    QDir().mkpath(audio);
    const struct File {
        int surah, ayah, ms;
    } files[] = {{1, 1, 30}, {1, 2, 60},   {2, 1, 70},   {2, 2, 80},   {9, 1, 90},
                 {9, 2, 50}, {113, 1, 10}, {113, 5, 40}, {114, 1, 20}, {114, 2, 60}};
    for (const File& f : files) {
        ASSERT_TRUE(WriteToneMp3({44100, 1, f.ms * 441 / 10, {"-b", "64"}},
                                 AyahFile(audio, f.surah, f.ayah)));
    }
    UseFolder(folder.path());
    const struct Case {
        int surah, ayah;
        std::vector<std::string> heard;
    } cases[] = {
        {1, 1, {"1:1 30", "1:2 60"}},
        {2, 1, {"2:1 100", "2:2 80"}},
        {9, 1, {"9:1 90", "9:2 50"}},
        {113, 5, {"113:5 40", "114:1 50", "114:2 60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surah);
        TfMain& w = OpenAt(c.surah, c.ayah, rmRecitation);
        w.lblStartClick();
        EXPECT_EQ(HearSegments(int(c.heard.size())), c.heard);
    }
    window.reset();
}

// "<" in surah 1 and ">" in surah 114 in the full view play the surah's first ayah, as every
// other move does.
TEST_F(ListeningTest, PageButtonsAtTheEndsOfTheQuranKeepTheAudioGoing) {
    for (const bool previous : {true, false}) {
        const int surah = previous ? 1 : 114;
        SCOPED_TRACE(surah);
        TfMain& w = OpenAt(surah, 3, rmRecitation, 0);
        w.lblStartClick();
        PlayFor(30);
        previous ? w.lblPPageClick() : w.lblNPageClick();
        EXPECT_EQ(w.iAyah, 1);
        EXPECT_EQ(FinishSegment(), Segment(R, surah, 1));
    }
}

// A segment's end that comes after a pause (or another page was shown) waits for Continue.
TEST_F(ListeningTest, APauseBeforeTheEndIsHandledIsNeverLost) {
    for (const bool page : {false, true}) {
        SCOPED_TRACE(page ? "another page" : "pause");
        TfMain& w = OpenAt(1, 1, rmBoth);
        w.lblStartClick();
        outputs[0]->Advance(kRecitationMs);  // played to its end; the report is not taken yet
        page ? w.PageControl1->setCurrentIndex(2) : w.lblPauseClick();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(PlayersPlaying(), 0);
        EXPECT_EQ(w.iAyah, 1);
        PlayFor(1000);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(PlayersPlaying(), 0) << "nothing starts while paused";
        page ? w.PageControl1->setCurrentIndex(0) : w.lblPauseClick();
        EXPECT_EQ(FinishSegment(), Segment(T, 1, 1));
        EXPECT_EQ(FinishSegment(), Segment(R, 1, 2));
    }
}

// A surah's file shorter than the content's markers plays to its end, then says once that it
// does not match them and leaves its side out.
TEST_F(ListeningTest, AFileShorterThanItsMarkersEndsWithOneMessage) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("recite_dorsam"));
    ASSERT_TRUE(WriteToneMp3({44100, 1, 250 * 441 / 10, {"-b", "64"}},
                             folder.filePath(AudioFileName(R, 1))));
    UseFolder(folder.path());
    TfMain& w = OpenAt(1, 1, rmRecitation);
    messages.clear();
    w.lblStartClick();
    EXPECT_EQ(FinishSegment(), Segment(R, 1, 1));
    EXPECT_EQ(FinishSegment(), Segment(R, 1, 2));
    EXPECT_EQ(FinishSegment(), "recitation 1:3 200-250");
    EXPECT_EQ(FinishSegment(), "none");
    EXPECT_EQ(messages, std::vector{FileShorterMessage(R)});
    EXPECT_EQ(w.iRecitation, rmNone);
    EXPECT_EQ(w.iSurah, 1);
    window.reset();
}

}  // namespace
