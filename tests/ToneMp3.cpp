/*
 * Writes a 16-bit PCM WAV of a sine tone next to the target path, has the lame command-line
 * encoder turn it into the MP3, then deletes the WAV. Every channel of every frame gets
 * ToneSample's value, so tests can compare decoded samples with it.
 */
#include "ToneMp3.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>

#include <cmath>
#include <numbers>

namespace {

constexpr double Frequency = 440.0;
constexpr double Amplitude = 12000.0;

bool WriteWav(const Tone& tone, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Two bytes per sample. For example, 44100 mono frames give 88200 data bytes.
    const quint32 dataBytes = tone.frames * tone.channels * 2;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 header bytes before the data, plus
    // the data.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk: a 16-byte body, format 1 (PCM), channels, rate, byte rate, block align and 16
    // bits per sample.
    out << quint32(16) << quint16(1) << quint16(tone.channels) << quint32(tone.sampleRate)
        << quint32(tone.sampleRate * tone.channels * 2) << quint16(tone.channels * 2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (qint64 frame = 0; frame < tone.frames; ++frame)
        for (int channel = 0; channel < tone.channels; ++channel)
            out << ToneSample(tone, frame);
    return out.status() == QDataStream::Ok;
}

}  // namespace

qint16 ToneSample(const Tone& tone, qint64 frame) {
    // At 44100 Hz the phase steps by 2π·440/44100 per frame. Amplitude 12000 stays inside the
    // qint16 range, so the rounded value fits.
    return qint16(std::lround(
        Amplitude * std::sin(2 * std::numbers::pi * Frequency * frame / tone.sampleRate)));
}

bool WriteToneMp3(const Tone& tone, const QString& path) {
    const QString wav = path + ".wav";
    if (!WriteWav(tone, wav))
        return false;
    QProcess lame;
    lame.start("lame", QStringList{"--quiet"} + tone.lameOptions + QStringList{wav, path});
    // Counts as encoded only if lame finishes within 30 s with a normal exit and code 0. A lame
    // that cannot start makes waitForFinished return false.
    const bool encoded = lame.waitForFinished(30000) && lame.exitStatus() == QProcess::NormalExit &&
                         lame.exitCode() == 0;
    // The WAV is removed whether encoding worked or not.
    QFile::remove(wav);
    return encoded;
}
