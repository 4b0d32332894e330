#pragma once

#include <QString>
#include <QtGlobal>

struct mpg123_handle_struct;

// An MP3 file decoded with libmpg123 to interleaved signed 16-bit samples. The whole file is
// scanned on opening, so the length is exact (encoder delay and padding removed) and seeks land
// on the exact sample.
class Mp3Decoder {
  public:
    // Throws MediaError when the file is missing, empty, truncated or not an MP3.
    explicit Mp3Decoder(const QString& fileName);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    int SampleRate() const { return rate; }
    int Channels() const { return channels; }
    qint64 Frames() const { return frames; }  // length in sample frames (one sample per channel)
    qint64 LengthMs() const { return FramesToMs(frames); }
    qint64 MsToFrames(qint64 ms) const;  // clamped to 0..Frames()
    qint64 FramesToMs(qint64 count) const { return count * 1000 / rate; }

    void Seek(qint64 frame);
    // Decodes up to `count` frames from the current place; returns the number decoded (0 at the
    // end of the file) or -1 when the stream cannot be decoded.
    qint64 Read(qint16* samples, qint64 count);

  private:
    mpg123_handle_struct* handle = nullptr;
    int rate = 0;
    int channels = 0;
    qint64 frames = 0;
};
