#pragma once

#include <QtGlobal>

// Supplies the samples a player plays: interleaved signed 16-bit frames.
class PcmSource {
  public:
    virtual ~PcmSource() = default;
    // Fills up to `count` frames; returns how many it wrote, 0 when it has nothing to play.
    virtual qint64 ReadFrames(qint16* samples, qint64 count) = 0;
};

// Where a player's samples go. The output pulls them from its source at the pace of playback
// and plays silence while the source has none.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Starts pulling from `source` in this format; keeps a running stream of the same format.
    // Throws MediaError when there is no output device or it refuses the format.
    virtual void Start(int sampleRate, int channels, PcmSource* source) = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    virtual void SetVolume(double linear) = 0;  // 0..1
    // How many of the frames the source gave have not been played yet (buffered by the output
    // or the sound system); 0 once the last of them has been heard.
    virtual qint64 QueuedFrames() const = 0;
    // How long a frame the source gives now waits before it is heard: the frames of the stream,
    // sound or silence, handed to the sound system and not yet played.
    virtual qint64 LatencyFrames() const = 0;
};
