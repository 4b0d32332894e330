/*
 * Drives MediaPlayer against ClockAudioOutput, whose clock moves only when a test calls Advance,
 * so segments, reports and positions can be checked to the frame. The fixture hands the output to
 * the player, keeps a raw pointer to it, and collects each Notify value into reports. Reports are
 * queued calls, so tests read them through Reports or ReportsWithin. The tests cover opening and
 * closing, one report at a play's end, cued and appended continuations, replacement by later
 * commands, pause and resume, volume and failures. MediaPlayerQueueTest adds 200 ms of output
 * latency, so a play ends only once its last pulled frame has been heard.
 */
#include "platform/MediaPlayer.h"

#include "ClockAudioOutput.h"
#include "ToneMp3.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

namespace {

using Mode = MediaPlayer::Mode;
using Value = MediaPlayer::NotifyValue;

// 3 s of mono tone at 44.1 kHz, and 1 s of stereo.
const Tone Long{44100, 1, 132300, {"-b", "64"}};
const Tone Short{44100, 2, 44100, {"-b", "128"}};
// 0.5 s of mono tone, in the format of Long.
const Tone Half{44100, 1, 22050, {"-b", "64"}};

class MediaPlayerTest : public testing::Test {
  protected:
    // The three files are written once for the whole suite into one temporary directory, which
    // TearDownTestSuite deletes along with them.
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        ASSERT_TRUE(WriteToneMp3(Long, LongFile()));
        ASSERT_TRUE(WriteToneMp3(Short, ShortFile()));
        ASSERT_TRUE(WriteToneMp3(Half, HalfFile()));
    }
    static void TearDownTestSuite() { delete dir; }
    static QString LongFile() { return dir->filePath("long.mp3"); }
    static QString ShortFile() { return dir->filePath("short.mp3"); }
    static QString HalfFile() { return dir->filePath("half.mp3"); }

    MediaPlayerTest() {
        auto clock = std::make_unique<ClockAudioOutput>();
        // The pointer is taken before ownership moves into the player and stays usable for as long
        // as player lives.
        output = clock.get();
        player = std::make_unique<MediaPlayer>(std::move(clock));
        // The lambda reads the player's value at the moment Notify fires, which the tests show
        // happens only once posted events are processed.
        QObject::connect(player.get(), &MediaPlayer::Notify,
                         [this] { reports.push_back(player->GetNotifyValue()); });
    }

    // Delivers the queued reports, as the event loop would.
    std::vector<Value> Reports() {
        // Only reports already posted are delivered; no timers run here, so reports that wait on
        // the player's timers need ReportsWithin.
        QCoreApplication::sendPostedEvents();
        return reports;
    }

    // Runs the event loop (whose timers the player waits on while the output still holds sound)
    // for `ms`, or until `count` reports have arrived. The output's clock stands still meanwhile.
    std::vector<Value> ReportsWithin(int ms, size_t count = SIZE_MAX) {
        QElapsedTimer timer;
        timer.start();
        // With the default count of SIZE_MAX the loop never stops early and always runs the full
        // ms, in 5 ms slices.
        while (reports.size() < count && timer.elapsed() < ms) {
            QEventLoop loop;
            QTimer::singleShot(5, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return reports;
    }

    void PlayWithReport(qint64 fromMs, qint64 toMs) {
        player->SetNotify(true);
        player->Play(fromMs, toMs);
    }

    // At 44100 frames per second, 500 ms is 22050 frames and 100 ms is 4410.
    qint64 FramesOf(qint64 ms) const { return ms * 44100 / 1000; }

    static inline QTemporaryDir* dir = nullptr;
    ClockAudioOutput* output = nullptr;
    std::unique_ptr<MediaPlayer> player;
    std::vector<Value> reports;
};

TEST_F(MediaPlayerTest, OpenGivesLengthAndStoppedMode) {
    EXPECT_EQ(player->GetMode(), Mode::NotReady);
    EXPECT_EQ(player->Length(), 0);
    player->Open(LongFile());
    EXPECT_EQ(player->GetMode(), Mode::Stopped);
    // Long is 132300 frames at 44.1 kHz, so Length gives 3000 ms.
    EXPECT_EQ(player->Length(), 3000);
    EXPECT_EQ(output->sampleRate, 44100);
    EXPECT_EQ(output->channels, 1);
    player->Close();
    EXPECT_EQ(player->GetMode(), Mode::NotReady);
    EXPECT_EQ(player->Length(), 0);
}

TEST_F(MediaPlayerTest, SegmentEndReportsSuccessOnce) {
    player->Open(LongFile());
    PlayWithReport(1000, 2000);
    EXPECT_EQ(output->Advance(500), FramesOf(500));
    EXPECT_EQ(player->GetMode(), Mode::Playing);
    EXPECT_EQ(player->Position(), 1500);
    EXPECT_TRUE(Reports().empty());
    // The play stops at its 2000 ms marker, so of the 800 ms asked for, the last 300 ms get no
    // frames.
    EXPECT_EQ(output->Advance(800), FramesOf(500)) << "silence after the segment's end";
    EXPECT_EQ(player->GetMode(), Mode::Stopped);
    EXPECT_EQ(player->Position(), 2000);
    EXPECT_TRUE(reports.empty()) << "the report is a queued call";
    EXPECT_EQ(Reports(), std::vector{Value::Successful});
    EXPECT_EQ(output->Advance(1000), 0);
    EXPECT_EQ(Reports().size(), 1u);
    // The output received only the 1000 ms segment, 44100 frames in all, and nothing after the
    // stop.
    EXPECT_EQ(qint64(output->played.size()), FramesOf(1000));
}

// What follows a play of Long's 1000-1500 ms, and what the output hears of it.
TEST_F(MediaPlayerTest, ACuedSegmentFollowsThePlayWithoutAGap) {
    const struct Case {
        const char* name;
        QString file;
        qint64 from, to;
        bool follows;
    } cases[] = {
        {"where the play ends", LongFile(), 1500, 2000, true},
        {"elsewhere in the same file", LongFile(), 2000, 2500, false},
        {"in another file", HalfFile(), 0, 500, true},
        {"in a file of another format", ShortFile(), 0, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        output->played.clear();
        player->Open(LongFile());
        PlayWithReport(1000, 1500);
        // Cue is given while the first play still runs. Whether the cued segment follows depends
        // on where it starts and on the file's format: Half shares Long's rate and channels, Short
        // does not.
        player->Cue(c.file, c.from, c.to);
        EXPECT_EQ(output->Advance(500), FramesOf(500));
        EXPECT_EQ(Reports(), std::vector{Value::Successful}) << "the play reports at its end";
        // Right after the first play's end, the output pulls 100 ms more only when the cued
        // segment follows; otherwise the player stops and the output gets nothing.
        EXPECT_EQ(output->Advance(100), c.follows ? FramesOf(100) : 0);
        if (!c.follows) {
            EXPECT_EQ(player->GetMode(), Mode::Stopped);
            continue;
        }
        EXPECT_EQ(player->GetMode(), Mode::Playing);
        EXPECT_EQ(player->Position(), c.from + 100);
        // The sequence takes the cued segment over: no restart, one report at its end.
        player->Open(c.file);
        PlayWithReport(c.from, c.to);
        // Opening the cued file and playing its range while it already runs goes on from 100 ms
        // in, so 300 ms are pulled now and only the last 100 ms of the 500 come after.
        EXPECT_EQ(output->Advance(300), FramesOf(300));
        // Still only the first play's report, because the taken-over segment has not ended yet.
        EXPECT_EQ(Reports(), std::vector{Value::Successful});
        EXPECT_EQ(output->Advance(200), FramesOf(100));
        EXPECT_EQ(Reports(), (std::vector{Value::Successful, Value::Successful}));
        EXPECT_EQ(player->Position(), c.to);
        const Tone& tone = c.file == LongFile() ? Long : Half;
        // The cued sound starts in played right after the first play's 500 ms. It is sampled every
        // 441 frames (10 ms) against the tone at the same distance from c.from.
        for (qint64 frame = 0; frame < FramesOf(500); frame += 441) {
            ASSERT_NEAR(output->played[FramesOf(500) + frame],
                        ToneSample(tone, FramesOf(c.from) + frame), 600)
                << "frame " << frame << " of the cued segment (MP3 is lossy)";
        }
    }
}

// An appended file is part of the play: the play reports once, at the end of that file.
TEST_F(MediaPlayerTest, AnAppendedFileIsPartOfThePlay) {
    player->Open(LongFile());
    PlayWithReport(0, 100);
    player->Append(HalfFile());
    // The failed Append leaves the earlier append in place, as the pulls below show.
    EXPECT_THROW(player->Append(ShortFile()), MediaError) << "another format";
    // The 100 ms play plus Half's 500 ms make 600 ms, so 590 are pulled with no report and the
    // next pull gets only the last 10.
    EXPECT_EQ(output->Advance(590), FramesOf(590));
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(output->Advance(100), FramesOf(10));
    EXPECT_EQ(Reports(), std::vector{Value::Successful});
    EXPECT_EQ(player->GetMode(), Mode::Stopped);
}

TEST_F(MediaPlayerTest, PlayWithoutNotifyReportsNothing) {
    player->Open(LongFile());
    player->Play(0, 100);
    output->Advance(200);
    EXPECT_EQ(player->GetMode(), Mode::Stopped);
    EXPECT_TRUE(Reports().empty());
    player->SetNotify(true);
    // The notify request applies only to the next command, which here is Stop, so the Play after
    // it reports nothing.
    player->Stop();
    player->Play(0, 100);
    output->Advance(200);
    EXPECT_TRUE(Reports().empty()) << "the notify request is used up by the next command";
}

TEST_F(MediaPlayerTest, LastSegmentPlaysToTheEndOfTheFile) {
    player->Open(LongFile());
    PlayWithReport(2500, 99999);
    // An end past the file's 3000 ms is cut to the end of the file, so 2500 to 3000 gives 500 ms.
    EXPECT_EQ(output->Advance(1000), FramesOf(500));
    EXPECT_EQ(Reports(), std::vector{Value::Successful});
}

// Replacing a play, by another play or a stop or a close, never lets it report success, even
// when its end was reached and the report is still waiting in the queue.
TEST_F(MediaPlayerTest, ReplacedPlayNeverReportsSuccess) {
    const struct Case {
        const char* name;
        bool endReached;
        void (*replace)(MediaPlayer&);
        Value expected;
        Mode mode;
    } cases[] = {
        {"play", false, [](MediaPlayer& p) { p.Play(2000, 2100); }, Value::Superseded,
         Mode::Playing},
        {"play after end", true, [](MediaPlayer& p) { p.Play(2000, 2100); }, Value::Superseded,
         Mode::Playing},
        {"stop", false, [](MediaPlayer& p) { p.Stop(); }, Value::Aborted, Mode::Stopped},
        {"stop after end", true, [](MediaPlayer& p) { p.Stop(); }, Value::Aborted, Mode::Stopped},
        {"close", false, [](MediaPlayer& p) { p.Close(); }, Value::Aborted, Mode::NotReady},
        {"open", false, [](MediaPlayer& p) { p.Open(ShortFile()); }, Value::Aborted, Mode::Stopped},
        {"close after end", true, [](MediaPlayer& p) { p.Close(); }, Value::Aborted,
         Mode::NotReady},
    };
    for (const Case& c : cases) {
        reports.clear();
        player->Open(LongFile());
        PlayWithReport(0, 500);
        // 600 ms passes the play's 500 ms end, so its success is queued but not yet delivered when
        // the replacing command runs; 200 ms leaves the play still running.
        output->Advance(c.endReached ? 600 : 200);
        c.replace(*player);
        // Exactly one report is delivered, and it carries the replacing command's value:
        // Superseded for a play and Aborted for the other commands.
        EXPECT_EQ(Reports(), std::vector{c.expected}) << c.name;
        EXPECT_EQ(player->GetMode(), c.mode) << c.name;
        output->Advance(1000);
        EXPECT_EQ(Reports().size(), 1u) << c.name << ": the replacing command reports nothing";
    }
}

TEST_F(MediaPlayerTest, ReplacingPlayReportsAfterTheReplacedOne) {
    player->Open(LongFile());
    PlayWithReport(0, 1000);
    output->Advance(200);
    PlayWithReport(1000, 1500);
    output->Advance(200);
    // The first play reports Superseded. The second reports only after its own 500 ms, which the
    // next 400 ms complete (200 + 400 ≥ 500).
    EXPECT_EQ(Reports(), std::vector{Value::Superseded});
    output->Advance(400);
    EXPECT_EQ(Reports(), (std::vector{Value::Superseded, Value::Successful}));
    // 200 ms of the first play and all 500 ms of the second reach the output; the first play's
    // other 800 ms never do.
    EXPECT_EQ(qint64(output->played.size()), FramesOf(200 + 500)) << "one segment at a time";
}

TEST_F(MediaPlayerTest, PauseAndResumeFinishTheSameSegmentWithOneReport) {
    player->Open(LongFile());
    PlayWithReport(500, 1500);
    output->Advance(300);
    player->Pause();
    EXPECT_EQ(player->GetMode(), Mode::Paused);
    EXPECT_TRUE(output->suspended);
    // While paused, the output is suspended and pulls nothing, however far the clock moves.
    EXPECT_EQ(output->Advance(5000), 0);
    player->Pause();
    EXPECT_EQ(player->GetMode(), Mode::Playing) << "pause toggles";
    output->Advance(300);
    player->Pause();
    // Resume is given with notify off, and this does not cancel the report the play already holds.
    player->SetNotify(false);
    player->Resume();
    EXPECT_EQ(player->GetMode(), Mode::Playing);
    EXPECT_TRUE(Reports().empty()) << "pause and resume keep the report pending";
    // 300 + 300 ms have been played, so 400 ms of the 1000 ms segment remain.
    EXPECT_EQ(output->Advance(1000), FramesOf(400));
    EXPECT_EQ(Reports(), std::vector{Value::Successful});
    EXPECT_EQ(qint64(output->played.size()), FramesOf(1000));
}

TEST_F(MediaPlayerTest, PauseAndResumeWithoutAPlayChangeNothing) {
    // With no play running, neither command changes the mode, whether a file is open or not.
    player->Pause();
    player->Resume();
    EXPECT_EQ(player->GetMode(), Mode::NotReady);
    player->Open(LongFile());
    player->Pause();
    player->Resume();
    EXPECT_EQ(player->GetMode(), Mode::Stopped);
}

TEST_F(MediaPlayerTest, StopAfterPauseAndPlayAgain) {
    player->Open(LongFile());
    PlayWithReport(0, 1000);
    output->Advance(100);
    player->Pause();
    player->Stop();
    EXPECT_EQ(player->GetMode(), Mode::Stopped);
    PlayWithReport(0, 300);
    // Playing after a stop that came while paused un-suspends the output.
    EXPECT_FALSE(output->suspended);
    output->Advance(400);
    // The stop aborts the paused play, and the new play reaches its 300 ms end within the 400 ms
    // advanced.
    EXPECT_EQ(Reports(), (std::vector{Value::Aborted, Value::Successful}));
}

TEST_F(MediaPlayerTest, VolumeReachesTheOutput) {
    const struct {
        int volume;
        double linear;
    } cases[] = {{0, 0.0}, {1000, 1.0}, {250, 0.25}, {-5, 0.0}, {2000, 1.0}};
    for (const auto& c : cases) {
        player->SetVolume(c.volume);
        EXPECT_DOUBLE_EQ(output->volume, c.linear) << c.volume;
    }
}

TEST_F(MediaPlayerTest, PlayWithNoFileOpenFails) {
    EXPECT_THROW(player->Play(0, 1000), MediaError);
    EXPECT_EQ(player->GetMode(), Mode::NotReady);
}

TEST_F(MediaPlayerTest, FailedOpenLeavesNoFileOpen) {
    player->Open(LongFile());
    // A failed open also leaves closed the file that was open before it.
    EXPECT_THROW(player->Open(dir->filePath("missing.mp3")), MediaError);
    EXPECT_EQ(player->GetMode(), Mode::NotReady);
    EXPECT_EQ(player->Length(), 0);

    // With the output reporting no device, even a good file fails to open.
    output->hasDevice = false;
    EXPECT_THROW(player->Open(LongFile()), MediaError) << "no sound output device";
    EXPECT_EQ(player->GetMode(), Mode::NotReady);
}

// The output plays 200 ms behind what it pulls: a play's end is reached when its last frame has
// been played, not when it was pulled.
class MediaPlayerQueueTest : public MediaPlayerTest {
  protected:
    MediaPlayerQueueTest() {
        // Every test of this fixture starts with Long open and a 200 ms output queue.
        output->queueMs = 200;
        player->Open(LongFile());
    }

    void PlaySegment() { PlayWithReport(1000, 1500); }
};

TEST_F(MediaPlayerQueueTest, ReportWaitsUntilTheQueuedSoundHasPlayed) {
    PlaySegment();
    // With 200 ms queued ahead, advancing 100 ms pulls 300 ms of frames. The next 200 ms reach the
    // segment's 500 ms end and leave 200 ms still queued.
    EXPECT_EQ(output->Advance(100), FramesOf(300)) << "pulled ahead";
    EXPECT_EQ(output->Advance(200), FramesOf(200)) << "the last frame is pulled";
    EXPECT_EQ(output->QueuedFrames(), FramesOf(200));
    EXPECT_EQ(player->GetMode(), Mode::Playing);
    EXPECT_TRUE(ReportsWithin(50).empty());
    // 190 of the queued 200 ms play, so 10 ms remain and the player stays Playing until they are
    // heard.
    output->Advance(190);
    EXPECT_EQ(player->GetMode(), Mode::Playing);
    EXPECT_TRUE(ReportsWithin(50).empty()) << "10 ms are still to be played";
    output->Advance(10);
    EXPECT_EQ(player->GetMode(), Mode::Stopped);
    EXPECT_TRUE(reports.empty()) << "the report is a queued call";
    EXPECT_EQ(ReportsWithin(1000, 1), std::vector{Value::Successful});
    output->Advance(1000);
    EXPECT_EQ(ReportsWithin(50), std::vector{Value::Successful}) << "reported once";
    // Only the segment's 500 ms were ever pulled, so nothing followed its end.
    EXPECT_EQ(qint64(output->played.size()), FramesOf(500));
}

TEST_F(MediaPlayerQueueTest, PauseWhileTheRestPlaysDelaysTheReport) {
    PlaySegment();
    // After 400 ms of play all 500 ms have been pulled, and 100 ms still wait in the queue.
    output->Advance(400);
    player->Pause();
    EXPECT_EQ(player->GetMode(), Mode::Paused);
    EXPECT_EQ(output->Advance(1000), 0);
    EXPECT_TRUE(ReportsWithin(50).empty()) << "no report while paused";
    player->Resume();
    EXPECT_EQ(player->GetMode(), Mode::Playing);
    EXPECT_TRUE(ReportsWithin(50).empty()) << "100 ms are still to be played";
    output->Advance(100);
    EXPECT_EQ(ReportsWithin(1000, 1), std::vector{Value::Successful});
    EXPECT_EQ(player->GetMode(), Mode::Stopped);
}

TEST_F(MediaPlayerQueueTest, PauseAfterTheRestPlayedIsTooLate) {
    PlaySegment();
    // All 500 ms have been heard, so the play has ended before Pause is called.
    output->Advance(500);
    player->Pause();
    EXPECT_EQ(player->GetMode(), Mode::Stopped) << "the play had ended; pause changes nothing";
    EXPECT_EQ(ReportsWithin(1000, 1), std::vector{Value::Successful});
}

// A command that replaces a play whose rest is still playing takes its report, which is never
// Successful, however long the output then plays.
TEST_F(MediaPlayerQueueTest, ReplacingThePlayWhileTheRestPlaysNeverReportsSuccess) {
    const struct Case {
        const char* name;
        bool paused;
        void (*replace)(MediaPlayer&);
        Value expected;
    } cases[] = {
        {"stop", false, [](MediaPlayer& p) { p.Stop(); }, Value::Aborted},
        {"stop while paused", true, [](MediaPlayer& p) { p.Stop(); }, Value::Aborted},
        {"close", false, [](MediaPlayer& p) { p.Close(); }, Value::Aborted},
        {"open", false, [](MediaPlayer& p) { p.Open(ShortFile()); }, Value::Aborted},
        {"play", false, [](MediaPlayer& p) { p.Play(0, 10); }, Value::Superseded},
    };
    for (const Case& c : cases) {
        reports.clear();
        player->Open(LongFile());
        PlaySegment();
        // After 400 ms, 100 ms of the segment are still queued; this is the window these cases
        // test.
        output->Advance(400);
        if (c.paused)
            player->Pause();
        c.replace(*player);
        // The output is resumed directly, so that in the paused case too the next 1000 ms let the
        // queue play out.
        output->Resume();
        output->Advance(1000);
        // There is exactly one report, the replacing command's value, even though the queued rest
        // had time to play.
        EXPECT_EQ(ReportsWithin(50), std::vector{c.expected}) << c.name;
    }
}

}  // namespace
