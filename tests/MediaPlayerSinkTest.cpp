/*
 * Runs MediaPlayer on the real Qt sound output, so which test runs depends on whether a default
 * output device exists. Without a device, opening a file must fail and leave the player NotReady.
 * With one, several short segments and a paused and resumed segment must each end in exactly one
 * Successful report. Reports arrive through the Notify signal, so Wait spins the event loop to let
 * them in.
 */
#include "platform/MediaPlayer.h"
#include "platform/QtAudioOutput.h"

#include "ToneMp3.h"

#include <gtest/gtest.h>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTimer>

#include <iostream>
#include <vector>

namespace {

bool HasOutputDevice() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// Runs the event loop for `ms` or until `done` holds.
template <typename Done>
void Wait(int ms, Done done) {
    QElapsedTimer timer;
    timer.start();
    // done is checked before each 10 ms slice, so a wait returns at once if done already holds and
    // can overrun ms by up to one slice.
    while (!done() && timer.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

TEST(MediaPlayerSink, WithoutAnOutputDeviceOpenFails) {
    if (HasOutputDevice())
        GTEST_SKIP() << "a sound output device is present";
    QTemporaryDir dir;
    const QString file = dir.filePath("tone.mp3");
    ASSERT_TRUE(WriteToneMp3({}, file));
    MediaPlayer player(std::make_unique<QtAudioOutput>());
    EXPECT_THROW(player.Open(file), MediaError);
    EXPECT_EQ(player.GetMode(), MediaPlayer::Mode::NotReady);
}

// Plays short segments on the sound device, one of them paused and resumed, and gets exactly one
// successful report for each.
// Run by scripts/with-pulseaudio on a null sink, which sets ZIRVAN_SOUND_REQUIRED so that a
// missing device fails instead of skipping.
TEST(MediaPlayerSink, SegmentOnTheDeviceReportsSuccessOnce) {
    if (!HasOutputDevice()) {
        if (qEnvironmentVariableIsSet("ZIRVAN_SOUND_REQUIRED"))
            FAIL() << "no sound output device";
        GTEST_SKIP() << "no sound output device";
    }
    QTemporaryDir dir;
    const QString file = dir.filePath("tone.mp3");
    // One second of stereo tone at 44.1 kHz, longer than any segment played below.
    ASSERT_TRUE(WriteToneMp3({44100, 2, 44100, {"-b", "128"}}, file));
    MediaPlayer player(std::make_unique<QtAudioOutput>());
    std::vector<MediaPlayer::NotifyValue> reports;
    QObject::connect(&player, &MediaPlayer::Notify,
                     [&] { reports.push_back(player.GetNotifyValue()); });
    player.Open(file);
    // 500 on the player's 0–1000 volume scale.
    player.SetVolume(500);

    const qint64 segmentsMs[] = {300, 300, 100, 100};
    int segment = 0;
    for (const qint64 segmentMs : segmentsMs) {
        ++segment;
        QElapsedTimer timer;
        timer.start();
        player.SetNotify(true);
        player.Play(0, segmentMs);
        // The count of reports must reach this segment's number: one report for each earlier
        // segment plus this one.
        Wait(10000, [&] { return int(reports.size()) == segment; });
        std::cout << "segment " << segment << " of " << segmentMs << " ms reported after "
                  << timer.elapsed() << " ms\n";
        ASSERT_EQ(int(reports.size()), segment) << "no report within 10 s";
        EXPECT_EQ(reports.back(), MediaPlayer::NotifyValue::Successful);
        EXPECT_EQ(player.GetMode(), MediaPlayer::Mode::Stopped);
    }

    const size_t before = reports.size();
    player.SetNotify(true);
    player.Play(0, 300);
    // A condition that never holds makes Wait simply run the event loop for the given time.
    Wait(100, [] { return false; });
    player.Pause();
    Wait(500, [] { return false; });
    EXPECT_EQ(reports.size(), before) << "a paused segment does not end";
    // Notify is turned off before Resume so the resume asks for no report of its own, and the
    // report awaited is the one the paused play still holds.
    player.SetNotify(false);
    player.Resume();
    Wait(10000, [&] { return reports.size() == before + 1; });
    ASSERT_EQ(reports.size(), before + 1) << "the resumed segment reaches its end";
    EXPECT_EQ(reports.back(), MediaPlayer::NotifyValue::Successful);

    // A further half second of event loop would catch any second report for the same segment.
    Wait(500, [] { return false; });
    EXPECT_EQ(reports.size(), before + 1) << "one report per segment";
}

}  // namespace
