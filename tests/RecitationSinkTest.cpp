#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <iostream>

#include "RecitationFixture.h"
#include "platform/MediaPlayer.h"

namespace {

using RecitationSink = RecitationFixture;

// The reader on the sound device: Start plays the recitation of 1:1 (100 ms) through a real
// QAudioSink; its end is reported once, successfully, and the translation of 1:1 follows.
// Run by scripts/with-pulseaudio on a null sink, which sets ZIRVAN_SOUND_REQUIRED so that a
// missing device fails instead of skipping.
TEST_F(RecitationSink, StartPlaysTheFirstAyahThenItsTranslation) {
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        if (qEnvironmentVariableIsSet("ZIRVAN_SOUND_REQUIRED")) {
            FAIL() << "no sound output device";
        }
        GTEST_SKIP() << "no sound output device";
    }
    UseSoundDevice();
    TfMain& w = OpenAt(1, 1, rmBoth);
    // What the recitation's end left playing, seen as its report is taken.
    std::vector<MediaPlayer::NotifyValue> reports;
    bool translationFollowed = false;
    QObject::connect(w.mp1, &MediaPlayer::Notify, [&] {
        if (reports.empty()) {
            translationFollowed = w.mp2->GetMode() == MediaPlayer::Mode::Playing && w.iAyah == 1;
            w.iRecitation = rmNone;
        }
        reports.push_back(w.mp1->GetNotifyValue());
    });
    QElapsedTimer timer;
    timer.start();
    w.lblStartClick();
    ASSERT_EQ(w.mp1->GetMode(), MediaPlayer::Mode::Playing);
    const auto run = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    while (reports.empty() && timer.elapsed() < 10000) {
        run(5);
    }
    std::cout << "the recitation of 1:1 (" << kRecitationMs << " ms) was reported after "
              << timer.elapsed() << " ms\n";
    ASSERT_FALSE(reports.empty()) << "no report within 10 s";
    EXPECT_TRUE(translationFollowed);
    // With audio switched off meanwhile, the translation's end stops the sequence.
    while (PlayersPlaying() > 0 && timer.elapsed() < 10000) {
        run(5);
    }
    std::cout << "the translation of 1:1 (" << kTranslationMs << " ms) ended after "
              << timer.elapsed() << " ms\n";
    run(300);
    EXPECT_EQ(reports, std::vector<MediaPlayer::NotifyValue>{MediaPlayer::NotifyValue::Successful});
    EXPECT_EQ(PlayersPlaying(), 0);
    EXPECT_EQ(w.iAyah, 1);
}

}  // namespace
