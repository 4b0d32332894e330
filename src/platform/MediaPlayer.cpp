#include "platform/MediaPlayer.h"

#include "platform/AudioOutput.h"
#include "platform/Mp3Decoder.h"

#include <QTimer>

#include <algorithm>
#include <deque>
#include <utility>

struct MediaPlayer::State : PcmSource {
    MediaPlayer* player;
    std::unique_ptr<AudioOutput> output;
    std::unique_ptr<Mp3Decoder> decoder;
    Mode mode = Mode::NotReady;
    qint64 position = 0;   // frames
    qint64 end = 0;        // frames, where the current play stops
    bool drained = false;  // the current play has given its last frame to the output
    QTimer playedCheck;    // while drained: fires when the queued rest should have been played
    bool notifyNext = false;
    bool reportPending = false;       // the current play owes a report
    std::deque<NotifyValue> reports;  // queued, not yet delivered
    NotifyValue notifyValue = NotifyValue::Successful;

    State(MediaPlayer* player, std::unique_ptr<AudioOutput> output)
        : player(player), output(std::move(output)) {
        playedCheck.setSingleShot(true);
        playedCheck.setTimerType(Qt::PreciseTimer);
        QObject::connect(&playedCheck, &QTimer::timeout, player, [this] { CheckPlayedLater(); });
    }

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
        drained = false;
        playedCheck.stop();
        if (std::exchange(reportPending, false))
            Report(value);
    }

    // Another command replaces the current play: its report, and any successful report not yet
    // delivered, carry `value` instead.
    void Replace(NotifyValue value) {
        Finish(value);
        std::replace(reports.begin(), reports.end(), NotifyValue::Successful, value);
    }

    // The play has handed over its last frame; it ends once the output has played it, which is
    // checked after this pull has returned and then again when the queued rest should be done.
    void Drain() {
        drained = true;
        QMetaObject::invokeMethod(
            player, [this] { CheckPlayedLater(); }, Qt::QueuedConnection);
    }

    bool Played() const { return drained && mode == Mode::Playing && output->QueuedFrames() == 0; }

    // Ends a drained play whose sound has been played (true), or checks again when the queued
    // rest should be done. A paused play waits; it is checked again when it resumes.
    bool CheckPlayed() {
        if (Played()) {
            Finish(NotifyValue::Successful);
            return true;
        }
        if (drained && mode == Mode::Playing)
            playedCheck.start(
                int(std::max<qint64>(1, decoder->FramesToMs(output->QueuedFrames()))));
        return false;
    }

    // The check run from the event loop: it is already a queued call, so the report it makes is
    // delivered at once.
    void CheckPlayedLater() {
        if (CheckPlayed())
            Deliver();
    }

    qint64 ReadFrames(qint16* samples, qint64 count) override {
        if (mode != Mode::Playing || drained)
            return 0;
        const qint64 got = decoder->Read(samples, std::min(count, end - position));
        if (got < 0) {
            Finish(NotifyValue::Failure);
            return 0;
        }
        position += got;
        if (got == 0 || position >= end)
            Drain();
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

// A play whose sound has all been heard is stopped, even before its check has noticed.
MediaPlayer::Mode MediaPlayer::GetMode() const {
    return d->Played() ? Mode::Stopped : d->mode;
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
        d->Drain();
    d->output->Resume();
}

void MediaPlayer::Stop() {
    d->TakeNotify();
    d->Replace(NotifyValue::Aborted);
}

void MediaPlayer::Pause() {
    d->TakeNotify();
    d->CheckPlayed();
    if (d->mode == Mode::Playing) {
        d->mode = Mode::Paused;
        d->output->Suspend();
    } else if (d->mode == Mode::Paused) {
        Resume();
    }
}

void MediaPlayer::Resume() {
    d->TakeNotify();
    if (d->mode == Mode::Paused) {
        d->mode = Mode::Playing;
        d->output->Resume();
        d->CheckPlayed();
    }
}

void MediaPlayer::SetVolume(int volume) {
    d->output->SetVolume(std::clamp(volume, 0, 1000) / 1000.0);
}

MediaPlayer::NotifyValue MediaPlayer::GetNotifyValue() const {
    return d->notifyValue;
}
