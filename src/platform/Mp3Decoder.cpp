#include "platform/Mp3Decoder.h"

#include "platform/MediaError.h"

#include <mpg123.h>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

// Frames decoded ahead of a seek target: layer III needs its bit reservoir filled to decode the
// target sample exactly, also in VBR files.
constexpr long SeekPreFrames = 8;

[[noreturn]] void Fail(const QString& fileName, const char* why) {
    throw MediaError(QStringLiteral("%1: %2").arg(fileName, QLatin1String(why)).toStdString());
}

// Every rate libmpg123 knows, in mono and stereo, as signed 16-bit samples only.
void AcceptSigned16(mpg123_handle* handle) {
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
}

// A LAME or Info tag states the number of frames the encoder wrote; fewer on disk means the
// file was cut short.
bool HasEncoderTag(mpg123_handle* handle) {
    long delay = -1;
    double unused = 0;
    return mpg123_getstate(handle, MPG123_ENC_DELAY, &delay, &unused) == MPG123_OK && delay >= 0;
}

}  // namespace

Mp3Decoder::Mp3Decoder(const QString& fileName) {
    int error = MPG123_OK;
    handle = mpg123_new(nullptr, &error);
    if (!handle)
        Fail(fileName, "the MP3 decoder could not be created");
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_param(handle, MPG123_PREFRAMES, SeekPreFrames, 0);
    AcceptSigned16(handle);

    const QByteArray path = QFile::encodeName(fileName);
    if (mpg123_open(handle, path.constData()) != MPG123_OK) {
        mpg123_delete(handle);
        Fail(fileName, "the file cannot be read");
    }
    long fileRate = 0;
    int encoding = 0;
    const bool isMp3 = mpg123_getformat(handle, &fileRate, &channels, &encoding) == MPG123_OK;
    const off_t stated = isMp3 ? mpg123_length(handle) : -1;
    const bool scanned = isMp3 && mpg123_scan(handle) == MPG123_OK;
    frames = scanned ? mpg123_length(handle) : 0;
    rate = static_cast<int>(fileRate);
    const bool cut = scanned && HasEncoderTag(handle) && frames != stated;
    if (!isMp3 || !scanned || frames <= 0 || rate <= 0 || cut) {
        mpg123_close(handle);
        mpg123_delete(handle);
        Fail(fileName, cut ? "the file is truncated" : "the file is not a playable MP3");
    }
    Seek(0);
}

Mp3Decoder::~Mp3Decoder() {
    mpg123_close(handle);
    mpg123_delete(handle);
}

qint64 Mp3Decoder::MsToFrames(qint64 ms) const {
    return std::clamp(ms * rate / 1000, qint64{0}, frames);
}

void Mp3Decoder::Seek(qint64 frame) {
    mpg123_seek(handle, static_cast<off_t>(std::clamp(frame, qint64{0}, frames)), SEEK_SET);
}

qint64 Mp3Decoder::Read(qint16* samples, qint64 count) {
    const size_t frameBytes = sizeof(qint16) * channels;
    size_t done = 0;
    const int result = mpg123_read(handle, samples, count * frameBytes, &done);
    if (result != MPG123_OK && result != MPG123_DONE)
        return -1;
    return static_cast<qint64>(done / frameBytes);
}
