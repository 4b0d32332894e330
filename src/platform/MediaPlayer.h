#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <stdexcept>

class AudioOutput;

// Raised when a file cannot be opened or played.
class MediaError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The media player of the recitation: MCI semantics over libmpg123 and an AudioOutput.
class MediaPlayer : public QObject {
    Q_OBJECT
  public:
    enum class Mode { NotReady, Stopped, Playing, Paused };
    enum class NotifyValue { Successful, Superseded, Aborted, Failure };

    explicit MediaPlayer(std::unique_ptr<AudioOutput> output, QObject* parent = nullptr);
    ~MediaPlayer() override;

    int Tag = 0;

    void Open(const QString& fileName);  // throws MediaError; closes any open file first
    void Close();
    Mode GetMode() const;
    qint64 Length() const;        // of the open file, ms
    qint64 Position() const;      // ms
    void SetNotify(bool notify);  // whether the next command reports its completion
    void Play(qint64 fromMs, qint64 toMs);
    void Stop();
    void Pause();  // pauses a playing player, resumes a paused one
    void Resume();
    void SetVolume(int volume);  // 0..1000
    NotifyValue GetNotifyValue() const;

  signals:
    // Delivered once per play that asked for it, as a queued call.
    void Notify();

  private:
    struct State;
    std::unique_ptr<State> d;
};
