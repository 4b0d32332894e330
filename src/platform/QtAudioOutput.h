#pragma once

#include "platform/AudioOutput.h"
#include "platform/SoundTimeline.h"

#include <QAudioFormat>
#include <QIODevice>
#include <memory>

class QAudioSink;

// The sound device: a QAudioSink in pull mode. The stream stays open between segments (silence
// fills the gaps), since opening a new one stalls the start of playback for a second or more.
class QtAudioOutput : public AudioOutput {
  public:
    QtAudioOutput();
    ~QtAudioOutput() override;

    void Start(int sampleRate, int channels, PcmSource* source) override;
    void Suspend() override;
    void Resume() override;
    void SetVolume(double linear) override;
    qint64 QueuedFrames() const override;
    qint64 LatencyFrames() const override;

  private:
    qint64 PlayedStreamFrames() const;

    // The QIODevice the sink reads: the source's frames, then silence.
    class Feed : public QIODevice {
      public:
        PcmSource* source = nullptr;
        int frameBytes = 1;
        qint64 streamFrames = 0;  // handed to the sink, sound and silence
        SoundTimeline sound;      // where the source's frames are in the stream

      protected:
        qint64 readData(char* data, qint64 maxSize) override;
        qint64 writeData(const char*, qint64) override { return -1; }
        bool isSequential() const override { return true; }
    };

    Feed feed;
    std::unique_ptr<QAudioSink> sink;
    QAudioFormat format;
    double volume = 1.0;
};
