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
