#pragma once

#include "platform/AudioOutput.h"
#include "platform/MediaError.h"
#include "platform/SoundTimeline.h"

#include <algorithm>
#include <vector>

// An output whose time the test drives: Advance(ms) plays that many milliseconds. It pulls from
// the source `queueMs` ahead of what it plays, as a sound device buffers (0: a frame is played as
// it is pulled). Every sample the source gave is kept in `played`.
class ClockAudioOutput : public AudioOutput {
  public:
    bool hasDevice = true;
    qint64 queueMs = 0;
    int sampleRate = 0;
    int channels = 0;
    bool suspended = false;
    double volume = 1.0;
    std::vector<qint16> played;

    void Start(int rate, int channelCount, PcmSource* from) override {
        if (!hasDevice)
            throw MediaError("There is no sound output device");
        sampleRate = rate;
        channels = channelCount;
        source = from;
        playedFrames = pulledFrames = 0;
        sound.Reset();
    }
    void Suspend() override { suspended = true; }
    void Resume() override { suspended = false; }
    void SetVolume(double linear) override { volume = linear; }
    qint64 QueuedFrames() const override { return sound.Handed() - sound.PlayedAt(playedFrames); }
    qint64 LatencyFrames() const override { return pulledFrames - playedFrames; }

    // Returns the number of frames of sound the source gave (silence fills the rest).
    qint64 Advance(qint64 ms) {
        if (!source || suspended)
            return 0;
        playedFrames += ms * sampleRate / 1000;
        const qint64 wanted = playedFrames + queueMs * sampleRate / 1000 - pulledFrames;
        std::vector<qint16> buffer(wanted * channels);
        qint64 filled = 0;
        while (filled < wanted) {
            const qint64 got =
                source->ReadFrames(buffer.data() + filled * channels, wanted - filled);
            if (got <= 0)
                break;
            filled += got;
        }
        played.insert(played.end(), buffer.begin(), buffer.begin() + filled * channels);
        sound.Add(pulledFrames, filled);
        pulledFrames += wanted;
        return filled;
    }

  private:
    PcmSource* source = nullptr;
    qint64 playedFrames = 0;  // of the stream, sound and silence
    qint64 pulledFrames = 0;
    SoundTimeline sound;  // where the source's frames are in the stream
};
