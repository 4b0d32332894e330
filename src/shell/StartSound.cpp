#include "shell/StartSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

namespace {

constexpr int kWaveHeaderSize = 44;
constexpr int kLongestWaitMs = 4000;

}  // namespace

void PlayStartSound() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    QFile wave(QStringLiteral(":/bism.wav"));
    if (!wave.open(QIODevice::ReadOnly)) {
        return;
    }
    QByteArray samples = wave.readAll().mid(kWaveHeaderSize);
    QBuffer buffer(&samples);
    buffer.open(QIODevice::ReadOnly);
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        return;
    }
    QAudioSink sink(device, format);
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            loop.quit();
        }
    });
    QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
    sink.start(&buffer);
    if (sink.state() == QAudio::ActiveState) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    sink.stop();
}
