#include "shell/StartSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

namespace {

constexpr int kWaveHeaderSize = 44;
constexpr int kLongestWaitMs = 4000;

// The output takes the whole sound at once, so it plays on while the loading holds the
// event loop; the cap counts from the start, so a long loading waits no further.
struct Playback {
    Playback(const QAudioDevice& device, const QAudioFormat& format) : sink(device, format) {}
    QAudioSink sink;
    QTimer cap;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
};

std::unique_ptr<Playback> playback;

void Played() {
    if (!playback) {
        return;
    }
    const std::unique_ptr<Playback> ended = std::move(playback);
    ended->sink.stop();
    for (const auto& [context, then] : ended->waiting) {
        if (context) {
            QTimer::singleShot(0, context, then);
        }
    }
}

QByteArray StartSamples() {
    QFile wave(QStringLiteral(":/bism.wav"));
    if (!wave.open(QIODevice::ReadOnly)) {
        return {};
    }
    return wave.readAll().mid(kWaveHeaderSize);
}

}  // namespace

void BeginStartSound() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    const QByteArray samples = StartSamples();
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (samples.isEmpty() || !device.isFormatSupported(format)) {
        return;
    }
    playback = std::make_unique<Playback>(device, format);
    playback->sink.setBufferSize(samples.size());
    QIODevice* output = playback->sink.start();
    if (output == nullptr || playback->sink.state() == QAudio::StoppedState) {
        playback.reset();
        return;
    }
    output->write(samples);
    // The end is taken up from the event loop, as the sink and the timer are freed with it.
    QObject::connect(&playback->sink, &QAudioSink::stateChanged, [](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            QTimer::singleShot(0, [] { Played(); });
        }
    });
    playback->cap.setSingleShot(true);
    QObject::connect(&playback->cap, &QTimer::timeout,
                     [] { QTimer::singleShot(0, [] { Played(); }); });
    playback->cap.start(kLongestWaitMs);
}

bool StartSoundPlaying() {
    return playback != nullptr;
}

void AfterStartSound(QObject* context, const std::function<void()>& then) {
    if (!playback) {
        then();
        return;
    }
    playback->waiting.emplace_back(context, then);
}

void StopStartSound() {
    if (playback) {
        playback->waiting.clear();
        Played();
    }
}
