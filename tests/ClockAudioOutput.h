#pragma once

#include "platform/AudioOutput.h"
#include "platform/MediaError.h"

#include <vector>

// An output whose time the test drives: Advance(ms) plays that many milliseconds, pulling the
// frames they hold from the source. Every sample the source gave is kept in `played`.
class ClockAudioOutput : public AudioOutput {
  public:
    bool hasDevice = true;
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
    }
    void Suspend() override { suspended = true; }
    void Resume() override { suspended = false; }
    void SetVolume(double linear) override { volume = linear; }

    // Returns the number of frames of sound the source gave (silence fills the rest).
    qint64 Advance(qint64 ms) {
        if (!source || suspended)
            return 0;
        const qint64 wanted = ms * sampleRate / 1000;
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
        return filled;
    }

  private:
    PcmSource* source = nullptr;
};
