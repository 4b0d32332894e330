/*
 * Plays a PcmSource through a QAudioSink that pulls from the Feed device. Start swaps in the
 * source and keeps a running sink of the same format, so the stream continues. Otherwise it builds
 * a new sink and resets the stream counters. readData hands the source's frames and then zero
 * silence, and records in SoundTimeline where the source frames lie in the stream. The queue and
 * latency queries compare those counts with the sink's processed time.
 */
#include "platform/QtAudioOutput.h"

#include "platform/MediaError.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

qint64 QtAudioOutput::Feed::readData(char* data, qint64 maxSize) {
    // Whole frames only: with 16-bit stereo (4 bytes) and maxSize 4096, wanted is 1024.
    const qint64 wanted = maxSize / frameBytes;
    qint64 filled = 0;
    while (source && filled < wanted) {
        const qint64 got = source->ReadFrames(reinterpret_cast<qint16*>(data + filled * frameBytes),
                                              wanted - filled);
        if (got <= 0)
            break;
        filled += got;
    }
    // The request is always met in full: if the source gave 300 of 1024 frames, 724 are zeroed, so
    // the sink never runs dry.
    std::memset(data + filled * frameBytes, 0, (wanted - filled) * frameBytes);
    // Marks the filled source frames as starting at this stream position.
    sound.Add(streamFrames, filled);
    streamFrames += wanted;
    return wanted * frameBytes;
}

QtAudioOutput::QtAudioOutput() = default;

QtAudioOutput::~QtAudioOutput() {
    if (sink)
        sink->stop();
}

void QtAudioOutput::Start(int sampleRate, int channels, PcmSource* source) {
    feed.source = source;
    QAudioFormat wanted;
    wanted.setSampleRate(sampleRate);
    wanted.setChannelCount(channels);
    wanted.setSampleFormat(QAudioFormat::Int16);
    // The same format on a live sink keeps the open stream; only the source changes.
    if (sink && wanted == format && sink->state() != QAudio::StoppedState)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        throw MediaError("There is no sound output device");
    if (!device.isFormatSupported(wanted))
        throw MediaError("The sound output device cannot play this format");
    if (sink)
        sink->stop();
    format = wanted;
    feed.frameBytes = format.bytesPerFrame();
    // A new sink counts its processed time from zero, so the stream counters restart with it.
    feed.streamFrames = 0;
    feed.sound.Reset();
    if (!feed.isOpen())
        feed.open(QIODevice::ReadOnly);
    sink = std::make_unique<QAudioSink>(device, format);
    sink->setVolume(volume);
    sink->start(&feed);
    if (sink->error() != QAudio::NoError)
        throw MediaError("The sound output device cannot be opened");
}

void QtAudioOutput::Suspend() {
    if (sink)
        sink->suspend();
}

void QtAudioOutput::Resume() {
    if (sink && sink->state() == QAudio::SuspendedState)
        sink->resume();
}

void QtAudioOutput::SetVolume(double linear) {
    volume = linear;
    if (sink)
        sink->setVolume(volume);
}

// The sink's processed time is the part of the stream that has been played; a stopped sink
// (one that lost its device) plays nothing more.
qint64 QtAudioOutput::PlayedStreamFrames() const {
    if (!sink || sink->state() == QAudio::StoppedState)
        return feed.streamFrames;
    // 500000 µs at 44100 Hz gives 22050 frames.
    return sink->processedUSecs() * format.sampleRate() / 1000000;
}

qint64 QtAudioOutput::QueuedFrames() const {
    // Source frames handed to the sink minus those the timeline places before the played position.
    return feed.sound.Handed() - feed.sound.PlayedAt(PlayedStreamFrames());
}

qint64 QtAudioOutput::LatencyFrames() const {
    return std::max<qint64>(0, feed.streamFrames - PlayedStreamFrames());
}
