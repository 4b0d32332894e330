#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// How a set cuts the Quran into files.
enum class AudioLayout {
    PerSurah,  // one file per surah, cut into ayahs by the content's markers
    PerAyah,   // one file per ayah, "SSSAAA.mp3", with "001001.mp3" the Bismillah
};

// An audio set that zirvan-audio knows how to fetch.
struct AudioSet {
    QString name;         // as typed after "get"
    QString description;  // who recites or speaks, and what
    AudioLayout layout;
    QString folder;      // "recite_dorsam" or "trans_urdu"
    QString urlPattern;  // {n}: unpadded surah; {SSS}{AAA}: zero-padded surah and ayah
    qint64 estimatedBytes;
};

const std::vector<AudioSet>& AudioSets();

// The set of that name, or nullptr.
const AudioSet* FindAudioSet(const QString& name);
