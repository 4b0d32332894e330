#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// A sine tone of a known number of sample frames, encoded to MP3 with lame (whose files carry
// the encoder delay and padding, so a gapless decoder gives back exactly `frames` frames).
// The bit rate must be high enough for lame to keep the sample rate (stereo 44.1 kHz needs
// more than 64 kbps) and to fit its tag into a frame (22.05 kHz needs more than 32 kbps).
struct Tone {
    int sampleRate = 44100;
    int channels = 1;
    qint64 frames = 44100;
    QStringList lameOptions = {"-b", "64"};
};

// The tone's sample value at `frame` (the same on every channel).
qint16 ToneSample(const Tone& tone, qint64 frame);

// Writes the tone as `path` (an MP3); returns false when lame is missing or fails.
bool WriteToneMp3(const Tone& tone, const QString& path);
