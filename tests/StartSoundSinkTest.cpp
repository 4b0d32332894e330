#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QThread>

#include "MainWindowFixture.h"
#include "shell/StartSound.h"

namespace {

using StartSoundSink = MainWindowFixture;

// The start sound plays while the window loads, and the show message waits for it: the window
// stays hidden while it plays and shows once it has been played.
// Run by scripts/with-pulseaudio on a null sink, which sets ZIRVAN_SOUND_REQUIRED so that a
// missing device fails instead of skipping.
TEST_F(StartSoundSink, TheWindowShowsOnceTheStartSoundHasPlayed) {
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        if (qEnvironmentVariableIsSet("ZIRVAN_SOUND_REQUIRED")) {
            FAIL() << "no sound output device";
        }
        GTEST_SKIP() << "no sound output device";
    }
    TfMain& main = Open();
    ASSERT_TRUE(StartSoundPlaying());
    main.ShowMain();
    EXPECT_FALSE(main.isVisible());
    // The sound lasts under two seconds and is cut at four.
    QElapsedTimer clock;
    clock.start();
    while (!main.isVisible() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(StartSoundPlaying());
}

}  // namespace
