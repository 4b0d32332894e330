#pragma once

#include "platform/Mp3Decoder.h"

#include <QString>
#include <vector>

// An MP3 file read from a place, with frames decoded ahead of time kept for the next read, so
// that a play can start at once from a stream made ready beforehand.
class DecodedStream {
  public:
    // Throws MediaError when the file cannot be decoded.
    explicit DecodedStream(const QString& fileName);

    const QString& FileName() const { return fileName; }
    const Mp3Decoder& Decoder() const { return decoder; }
    qint64 Position() const { return position; }  // the frame the next read gives

    // Keeps what was decoded ahead when `frame` is where the stream already is.
    void Seek(qint64 frame);
    // Decodes ahead until `frames` frames are ready (fewer at the end of the file).
    void Fill(qint64 frames);
    // Gives up to `count` frames; returns how many (0 at the end of the file), -1 when the file
    // cannot be decoded.
    qint64 Read(qint16* samples, qint64 count);

  private:
    QString fileName;
    Mp3Decoder decoder;
    qint64 position = 0;
    std::vector<qint16> ahead;  // decoded, from `position` on
    size_t aheadUsed = 0;       // samples of `ahead` already given
    bool failed = false;
};
