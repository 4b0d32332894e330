#pragma once

#include "platform/MediaError.h"

#include <QObject>
#include <QString>
#include <memory>

class AudioOutput;

// The media player of the recitation, with the semantics of a media control interface device:
// an MP3 file opened by name, times in milliseconds, segments played from-to asynchronously with
// a completion report delivered once as a queued call.
//
// Reports: a play asked to report (SetNotify(true) before Play) reports Successful when its
// end has been played by the output, not merely handed to it; until then it is Playing. A play
// replaced by another play reports Superseded, a stopped one and one whose file is closed report
// Aborted, one whose file cannot be decoded reports Failure. Stop, Close, Pause and Resume make no
// report of their own; pause and resume keep a play's report pending. A report is never Successful
// once another command has replaced its play, even if the end was reached before the report was
// delivered.
//
// Gapless continuation: a segment cued while a play runs (Cue) follows it without a pause when
// it begins where the play ends in the same file, or lies in another file. The play still reports
// when its own end has been heard; an Open of the cued file and a Play of the cued segment then
// take over what is already playing. Position() is what has been heard.
class MediaPlayer : public QObject {
    Q_OBJECT
  public:
    enum class Mode { NotReady, Stopped, Playing, Paused };
    enum class NotifyValue { Successful, Superseded, Aborted, Failure };

    explicit MediaPlayer(std::unique_ptr<AudioOutput> output, QObject* parent = nullptr);
    ~MediaPlayer() override;

    int Tag = 0;

    // Throws MediaError (the player then has no file open). Closes any open file first.
    void Open(const QString& fileName);
    void Close();
    Mode GetMode() const;         // NotReady while no file is open
    qint64 Length() const;        // of the open file, ms; 0 without one
    qint64 Position() const;      // ms
    void SetNotify(bool notify);  // whether the next command reports its completion
    // Plays from-to (ms, clamped to the file, so an end past the file plays to its end).
    // Throws MediaError when no file is open.
    void Play(qint64 fromMs, qint64 toMs);
    // The segment likely to play next on this player, made ready now: `fileName` (the open file
    // or another of the same format) from-to (ms). A playing player goes straight on into it at the
    // end of its play when it follows on (see above); a stopped one decodes it ahead, so that its
    // Open and Play start at once. A file that cannot be decoded is not cued.
    void Cue(const QString& fileName, qint64 fromMs, qint64 toMs);
    void Uncue();  // and hands over to no other player
    // When this play's last frame is as far from being heard as `next`'s output latency,
    // `next` (stopped, with a segment cued) starts playing its cue, so that its first frame is
    // heard right after this play's last. `next` then plays only as long as this player does (a
    // pause of this one pauses it); its Play of the cued segment takes it over. Cleared by
    // Uncue and by any command that replaces the play.
    void HandOver(MediaPlayer* next);
    // Plays the whole of `fileName` after the current play's end as part of that play, which then
    // reports at the end of this file. Throws MediaError when it cannot be decoded or is not in
    // the format of the open file.
    void Append(const QString& fileName);
    void Stop();
    void Pause();  // pauses a playing player, resumes a paused one
    void Resume();
    void SetVolume(int volume);          // 0..1000, linear
    NotifyValue GetNotifyValue() const;  // the value of the report being delivered

  signals:
    // Delivered once per play that asked for it, as a queued call.
    void Notify();

  private:
    struct State;
    std::unique_ptr<State> d;
};
