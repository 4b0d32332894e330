/*
 * Wraps an MP3 decoder with a buffer of frames decoded ahead. Fill decodes into `ahead`, and Read
 * serves from that buffer before decoding more. Seek drops the buffer only when the position
 * really changes or after a failure. `position` counts the frames handed out, and `failed` stops
 * further decoding until the next Seek.
 */
#include "platform/DecodedStream.h"

#include <algorithm>

DecodedStream::DecodedStream(const QString& fileName) : fileName(fileName), decoder(fileName) {}

void DecodedStream::Seek(qint64 frame) {
    // Clamped into 0..Frames(); for example, -5 becomes 0.
    frame = std::clamp(frame, qint64{0}, decoder.Frames());
    if (frame == position && !failed)
        return;
    ahead.clear();
    aheadUsed = 0;
    failed = false;
    position = frame;
    decoder.Seek(frame);
}

void DecodedStream::Fill(qint64 frames) {
    const int channels = decoder.Channels();
    // Samples already given are dropped, so `ahead` again starts at `position`.
    ahead.erase(ahead.begin(), ahead.begin() + aheadUsed);
    aheadUsed = 0;
    const qint64 ready = qint64(ahead.size()) / channels;
    if (failed || ready >= frames)
        return;
    ahead.resize(frames * channels);
    qint64 filled = ready;
    while (filled < frames) {
        const qint64 got = decoder.Read(ahead.data() + filled * channels, frames - filled);
        if (got <= 0) {
            // A zero return is the end of the file and leaves the stream usable; only a negative
            // return marks it failed.
            failed = got < 0;
            break;
        }
        filled += got;
    }
    // Shrinks to what was decoded; for example, 1000 frames asked, 600 got and 2 channels leave
    // 1200 samples.
    ahead.resize(filled * channels);
}

qint64 DecodedStream::Read(qint16* samples, qint64 count) {
    const int channels = decoder.Channels();
    const qint64 fromAhead = std::min<qint64>(count, (ahead.size() - aheadUsed) / channels);
    std::copy_n(ahead.begin() + aheadUsed, fromAhead * channels, samples);
    aheadUsed += fromAhead * channels;
    position += fromAhead;
    if (fromAhead == count)
        return count;
    const qint64 got =
        failed ? -1 : decoder.Read(samples + fromAhead * channels, count - fromAhead);
    if (got < 0) {
        failed = true;
        // Frames already copied are returned first; the failure then shows as -1 on the next call.
        return fromAhead > 0 ? fromAhead : -1;
    }
    position += got;
    return fromAhead + got;
}
