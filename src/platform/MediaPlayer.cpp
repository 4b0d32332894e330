#include "platform/MediaPlayer.h"

#include "platform/AudioOutput.h"
#include "platform/Mp3Decoder.h"

#include <algorithm>
#include <deque>
#include <utility>

struct MediaPlayer::State : PcmSource {
    MediaPlayer* player;
    std::unique_ptr<AudioOutput> output;
    std::unique_ptr<Mp3Decoder> decoder;
    Mode mode = Mode::NotReady;
    qint64 position = 0;  // frames
    qint64 end = 0;       // frames, where the current play stops
    bool notifyNext = false;
    bool reportPending = false;       // the current play owes a report
    std::deque<NotifyValue> reports;  // queued, not yet delivered
    NotifyValue notifyValue = NotifyValue::Successful;

    State(MediaPlayer* player, std::unique_ptr<AudioOutput> output)
        : player(player), output(std::move(output)) {}

    bool TakeNotify() { return std::exchange(notifyNext, false); }

    void Report(NotifyValue value) {
        reports.push_back(value);
        QMetaObject::invokeMethod(
            player, [this] { Deliver(); }, Qt::QueuedConnection);
    }

    void Deliver() {
        if (reports.empty())
            return;
        notifyValue = reports.front();
        reports.pop_front();
        emit player->Notify();
    }

    // The current play ends: it reports `value` if it owes a report.
    void Finish(NotifyValue value) {
        if (mode == Mode::Playing || mode == Mode::Paused)
            mode = Mode::Stopped;
        if (std::exchange(reportPending, false))
            Report(value);
    }

    // Another command replaces the current play: its report, and any successful report not yet
    // delivered, carry `value` instead.
    void Replace(NotifyValue value) {
        Finish(value);
        std::replace(reports.begin(), reports.end(), NotifyValue::Successful, value);
    }

    qint64 ReadFrames(qint16* samples, qint64 count) override {
        if (mode != Mode::Playing)
            return 0;
        const qint64 got = decoder->Read(samples, std::min(count, end - position));
        if (got < 0) {
            Finish(NotifyValue::Failure);
            return 0;
        }
        position += got;
        if (got == 0 || position >= end)
            Finish(NotifyValue::Successful);
        return got;
    }
};

MediaPlayer::MediaPlayer(std::unique_ptr<AudioOutput> output, QObject* parent)
    : QObject(parent), d(std::make_unique<State>(this, std::move(output))) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::Open(const QString& fileName) {
    Close();
    auto decoder = std::make_unique<Mp3Decoder>(fileName);
    d->output->Start(decoder->SampleRate(), decoder->Channels(), d.get());
    d->decoder = std::move(decoder);
    d->position = 0;
    d->mode = Mode::Stopped;
}

void MediaPlayer::Close() {
    d->TakeNotify();
    d->Replace(NotifyValue::Aborted);
    d->decoder.reset();
    d->mode = Mode::NotReady;
}

MediaPlayer::Mode MediaPlayer::GetMode() const {
    return d->mode;
}

qint64 MediaPlayer::Length() const {
    return d->decoder ? d->decoder->LengthMs() : 0;
}

qint64 MediaPlayer::Position() const {
    return d->decoder ? d->decoder->FramesToMs(d->position) : 0;
}

void MediaPlayer::SetNotify(bool notify) {
    d->notifyNext = notify;
}

void MediaPlayer::Play(qint64 fromMs, qint64 toMs) {
    const bool notify = d->TakeNotify();
    if (!d->decoder)
        throw MediaError("No file is open");
    d->Replace(NotifyValue::Superseded);
    d->position = d->decoder->MsToFrames(fromMs);
    d->end = std::max(d->position, d->decoder->MsToFrames(toMs));
    d->decoder->Seek(d->position);
    d->mode = Mode::Playing;
    d->reportPending = notify;
    if (d->position == d->end)
        d->Finish(NotifyValue::Successful);
    d->output->Resume();
}

void MediaPlayer::Stop() {
    d->TakeNotify();
    d->Replace(NotifyValue::Aborted);
}

void MediaPlayer::Pause() {
    d->TakeNotify();
    if (d->mode == Mode::Playing) {
        d->mode = Mode::Paused;
        d->output->Suspend();
    } else if (d->mode == Mode::Paused) {
        d->mode = Mode::Playing;
        d->output->Resume();
    }
}

void MediaPlayer::Resume() {
    d->TakeNotify();
    if (d->mode == Mode::Paused) {
        d->mode = Mode::Playing;
        d->output->Resume();
    }
}

void MediaPlayer::SetVolume(int volume) {
    d->output->SetVolume(std::clamp(volume, 0, 1000) / 1000.0);
}

MediaPlayer::NotifyValue MediaPlayer::GetNotifyValue() const {
    return d->notifyValue;
}
