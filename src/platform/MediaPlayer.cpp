#include "platform/MediaPlayer.h"

#include "platform/AudioOutput.h"
#include "platform/DecodedStream.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Part of a file to be read: frames from-to of a stream.
struct Piece {
    std::shared_ptr<DecodedStream> stream;
    qint64 from = 0;
    qint64 to = 0;
};

// A stream made ready before it plays holds this share of a second decoded.
constexpr int ReadyFraction = 4;

bool SameFormat(const DecodedStream& a, const DecodedStream& b) {
    return a.Decoder().SampleRate() == b.Decoder().SampleRate() &&
           a.Decoder().Channels() == b.Decoder().Channels();
}

}  // namespace

struct MediaPlayer::State : PcmSource {
    MediaPlayer* player;
    std::unique_ptr<AudioOutput> output;
    std::shared_ptr<DecodedStream> opened;   // the open file
    std::shared_ptr<DecodedStream> reading;  // the open file, or one the play went on into
    Mode mode = Mode::NotReady;
    qint64 readEnd = 0;              // frame of `reading` where it stops or goes on to what follows
    std::deque<Piece> joined;        // the rest of the current play, in other files
    std::optional<Piece> cue;        // what reading goes on into after the play
    std::optional<Piece> gone;       // the cue reading went on into, until a play takes it over
    qint64 goneAt = 0;               // `handed` when reading went on into it
    QPointer<MediaPlayer> handOver;  // starts its cue as this play's end is about to be heard
    QPointer<MediaPlayer> handedTo;  // the player started so, until this player's next command
    bool drained = false;            // there is nothing more to read
    qint64 handed = 0;               // frames given to the output, ever
    qint64 boundary = -1;            // `handed` when the play's last frame was given; -1 before
    qint64 anchorFrame = 0;          // a frame of `reading` ...
    qint64 anchorHanded = 0;         // ... and `handed` when it was given
    QTimer check;                    // fires when the awaited frame should have been played
    bool notifyNext = false;
    bool reportPending = false;       // the current play owes a report
    std::deque<NotifyValue> reports;  // queued, not yet delivered
    NotifyValue notifyValue = NotifyValue::Successful;

    State(MediaPlayer* player, std::unique_ptr<AudioOutput> output)
        : player(player), output(std::move(output)) {
        check.setSingleShot(true);
        check.setTimerType(Qt::PreciseTimer);
        QObject::connect(&check, &QTimer::timeout, player, [this] { CheckNow(); });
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

    // The current play ends: it reports `value` if it owes a report; nothing more is read.
    void Finish(NotifyValue value) {
        if (mode == Mode::Playing || mode == Mode::Paused)
            mode = Mode::Stopped;
        drained = false;
        joined.clear();
        gone.reset();
        handOver = handedTo = nullptr;
        check.stop();
        if (std::exchange(reportPending, false))
            Report(value);
    }

    // Another command replaces the current play: its report, and any successful report not yet
    // delivered, carry `value` instead.
    void Replace(NotifyValue value) {
        Finish(value);
        std::replace(reports.begin(), reports.end(), NotifyValue::Successful, value);
    }

    qint64 Heard() const { return handed - output->QueuedFrames(); }

    bool Played() const { return drained && mode == Mode::Playing && Heard() >= handed; }

    // Reports the play's end once its last frame has been played, and stops a player that has
    // played all it read; otherwise checks again when that should have happened. A paused
    // player waits: it is checked again when it resumes. True when a report was made.
    bool Check() {
        if (mode != Mode::Playing)
            return false;
        const qint64 heard = Heard();
        const qint64 handOverAt = HandOverAt();
        if (handOverAt >= 0 && heard >= handOverAt && handOver->d->StartCue())
            handedTo = handOver.data();
        if (handOverAt >= 0 && heard >= handOverAt)
            handOver = nullptr;
        const bool due = reportPending && boundary >= 0 && heard >= boundary;
        if (due) {
            reportPending = false;
            Report(NotifyValue::Successful);
        }
        if (Played())
            mode = Mode::Stopped;
        qint64 awaited = std::numeric_limits<qint64>::max();
        for (const qint64 frame : {reportPending && boundary >= 0 ? boundary : -1,
                                   mode == Mode::Playing && drained ? handed : -1, HandOverAt()})
            if (frame > heard)
                awaited = std::min(awaited, frame);
        if (awaited != std::numeric_limits<qint64>::max())
            check.start(int(std::max<qint64>(1, reading->Decoder().FramesToMs(awaited - heard))));
        return due;
    }

    // When this play's end has been handed, the heard frame at which the player it hands over
    // to starts, so that its first frame is heard right after this play's last; -1 before.
    qint64 HandOverAt() const {
        if (!handOver || boundary < 0)
            return -1;
        return std::max<qint64>(0, boundary - handOver->d->output->LatencyFrames());
    }

    // The check run from the event loop: it is already a queued call, so the report it makes is
    // delivered at once.
    void CheckNow() {
        if (Check())
            Deliver();
    }

    void CheckLater() {
        QMetaObject::invokeMethod(
            player, [this] { CheckNow(); }, Qt::QueuedConnection);
    }

    void Enter(const Piece& piece, qint64 at) {
        if (piece.stream != reading) {
            reading = piece.stream;
            reading->Seek(piece.from);
            anchorFrame = piece.from;
            anchorHanded = at;
        }
        readEnd = piece.to;
    }

    // Reading has reached `readEnd` after `at` frames were handed: on into the rest of the play,
    // or past the play's end into the cue when it follows on. False when nothing follows.
    bool GoOn(qint64 at) {
        if (!joined.empty()) {
            Enter(joined.front(), at);
            joined.pop_front();
            return true;
        }
        if (boundary < 0)
            boundary = at;
        const bool follows =
            cue && (cue->stream != reading || cue->from == reading->Position()) && !gone;
        if (follows) {
            gone = cue;
            goneAt = at;
            Enter(*cue, at);
        }
        cue.reset();
        return follows;
    }

    // A stopped player starts what it has cued, as if it had gone on into it from a play of
    // its own: a Play of the cued segment then takes it over.
    bool StartCue() {
        if (!cue || !opened || gone || (mode != Mode::Stopped && !Played()))
            return false;
        gone = cue;
        goneAt = handed;
        reading = cue->stream;
        reading->Seek(cue->from);
        anchorFrame = cue->from;
        anchorHanded = handed;
        readEnd = cue->to;
        cue.reset();
        drained = false;
        mode = Mode::Playing;
        output->Resume();
        return true;
    }

    // The player this one started at its end plays only as long as this one does.
    MediaPlayer* Started() const { return handedTo && handedTo->d->gone ? handedTo : nullptr; }

    qint64 ReadFrames(qint16* samples, qint64 count) override {
        if (mode != Mode::Playing)
            return 0;
        if (drained) {
            CheckLater();  // until all it read has been played
            return 0;
        }
        qint64 filled = 0;
        while (filled < count) {
            if (reading->Position() >= readEnd) {
                if (!GoOn(handed + filled)) {
                    drained = true;
                    break;
                }
                continue;
            }
            const int channels = reading->Decoder().Channels();
            const qint64 got =
                reading->Read(samples + filled * channels,
                              std::min(count - filled, readEnd - reading->Position()));
            if (got < 0) {
                handed += filled;
                Finish(NotifyValue::Failure);
                return filled;
            }
            if (got == 0)
                readEnd = reading->Position();  // the file ends before the play does
            filled += got;
        }
        if (filled == count && reading->Position() >= readEnd && !GoOn(handed + filled))
            drained = true;
        handed += filled;
        // Checked at every pull once the end has been handed, and at the times it asks for.
        if (drained || ((reportPending || handOver) && boundary >= 0))
            CheckLater();
        return filled;
    }

    // A play of `from`-`to` of the open file that begins where reading went on into the cue takes
    // over what is already playing.
    bool TakeOver(qint64 from, qint64 to, bool notify) {
        if (!gone || reportPending || gone->stream != opened || gone->from != from)
            return false;
        reportPending = notify;
        anchorFrame = from;
        anchorHanded = goneAt;
        if (reading->Position() >= to) {
            boundary = goneAt + (to - from);
            readEnd = reading->Position();
            CheckLater();
        } else {
            boundary = -1;
            readEnd = to;
            drained = false;
        }
        gone.reset();
        mode = Mode::Playing;
        output->Resume();
        return true;
    }

    // Opening the file that reading went on into, or the file cued on a stopped player, takes it
    // as it is.
    bool TakeOverFile(const QString& fileName) {
        if (gone && !reportPending && reading->FileName() == fileName) {
            opened = reading;
            return true;
        }
        const bool stopped = mode == Mode::Stopped || Played();
        if (stopped && cue && cue->stream != opened && cue->stream->FileName() == fileName &&
            SameFormat(*cue->stream, *opened)) {
            Replace(NotifyValue::Aborted);
            opened = reading = cue->stream;
            cue.reset();
            return true;
        }
        return false;
    }

    void MakeReady(DecodedStream& stream, qint64 from) {
        stream.Seek(from);
        stream.Fill(stream.Decoder().SampleRate() / ReadyFraction);
    }
};

MediaPlayer::MediaPlayer(std::unique_ptr<AudioOutput> output, QObject* parent)
    : QObject(parent), d(std::make_unique<State>(this, std::move(output))) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::Open(const QString& fileName) {
    if (d->opened && d->TakeOverFile(fileName))
        return;
    Close();
    auto stream = std::make_shared<DecodedStream>(fileName);
    d->output->Start(stream->Decoder().SampleRate(), stream->Decoder().Channels(), d.get());
    d->opened = d->reading = std::move(stream);
    d->mode = Mode::Stopped;
}

void MediaPlayer::Close() {
    d->TakeNotify();
    d->Replace(NotifyValue::Aborted);
    d->cue.reset();
    d->opened.reset();
    d->reading.reset();
    d->mode = Mode::NotReady;
}

// A play whose sound has all been heard is stopped, even before its check has noticed.
MediaPlayer::Mode MediaPlayer::GetMode() const {
    return d->Played() ? Mode::Stopped : d->mode;
}

qint64 MediaPlayer::Length() const {
    return d->opened ? d->opened->Decoder().LengthMs() : 0;
}

// What has been heard: the frame being read, less those given to the output and not yet played.
qint64 MediaPlayer::Position() const {
    if (!d->reading)
        return 0;
    const qint64 unheard = std::min(d->output->QueuedFrames(), d->handed - d->anchorHanded);
    return d->reading->Decoder().FramesToMs(
        std::max(d->anchorFrame, d->reading->Position() - unheard));
}

void MediaPlayer::SetNotify(bool notify) {
    d->notifyNext = notify;
}

void MediaPlayer::Play(qint64 fromMs, qint64 toMs) {
    const bool notify = d->TakeNotify();
    if (!d->opened)
        throw MediaError("No file is open");
    const qint64 from = d->opened->Decoder().MsToFrames(fromMs);
    const qint64 to = std::max(from, d->opened->Decoder().MsToFrames(toMs));
    if (d->TakeOver(from, to, notify))
        return;
    d->Replace(NotifyValue::Superseded);
    d->cue.reset();
    d->reading = d->opened;
    d->reading->Seek(from);
    d->readEnd = to;
    d->anchorFrame = from;
    d->anchorHanded = d->handed;
    d->boundary = -1;
    d->mode = Mode::Playing;
    d->reportPending = notify;
    if (from == to) {
        d->boundary = d->handed;
        d->drained = true;
        d->CheckLater();
    }
    d->output->Resume();
}

void MediaPlayer::Append(const QString& fileName) {
    if (!d->opened)
        throw MediaError("No file is open");
    auto stream = std::make_shared<DecodedStream>(fileName);
    if (!SameFormat(*stream, *d->opened))
        throw MediaError(fileName.toStdString() + ": the file is not in the format of the play");
    d->MakeReady(*stream, 0);
    d->joined.push_back({stream, 0, stream->Decoder().Frames()});
}

void MediaPlayer::Cue(const QString& fileName, qint64 fromMs, qint64 toMs) {
    d->cue.reset();
    if (!d->opened)
        return;
    std::shared_ptr<DecodedStream> stream = d->opened;
    if (fileName != d->opened->FileName()) {
        try {
            stream = std::make_shared<DecodedStream>(fileName);
        } catch (const MediaError&) {
            return;
        }
        if (!SameFormat(*stream, *d->opened))
            return;
    }
    const qint64 from = stream->Decoder().MsToFrames(fromMs);
    const qint64 to = std::max(from, stream->Decoder().MsToFrames(toMs));
    if (stream != d->reading || GetMode() == Mode::Stopped)
        d->MakeReady(*stream, from);
    d->cue = Piece{stream, from, to};
}

void MediaPlayer::Uncue() {
    d->cue.reset();
    d->handOver = nullptr;
}

void MediaPlayer::HandOver(MediaPlayer* next) {
    d->handOver = next;
}

void MediaPlayer::Stop() {
    d->TakeNotify();
    d->Replace(NotifyValue::Aborted);
}

void MediaPlayer::Pause() {
    d->TakeNotify();
    d->Check();
    if (d->mode == Mode::Paused) {
        Resume();
        return;
    }
    if (d->mode == Mode::Playing) {
        d->mode = Mode::Paused;
        d->output->Suspend();
    }
    if (MediaPlayer* started = d->Started(); started && started->GetMode() == Mode::Playing)
        started->Pause();
}

void MediaPlayer::Resume() {
    d->TakeNotify();
    if (d->mode == Mode::Paused) {
        d->mode = Mode::Playing;
        d->output->Resume();
        d->Check();
    }
    if (MediaPlayer* started = d->Started(); started && started->GetMode() == Mode::Paused)
        started->Resume();
}

void MediaPlayer::SetVolume(int volume) {
    d->output->SetVolume(std::clamp(volume, 0, 1000) / 1000.0);
}

MediaPlayer::NotifyValue MediaPlayer::GetNotifyValue() const {
    return d->notifyValue;
}
