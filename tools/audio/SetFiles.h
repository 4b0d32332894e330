#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <vector>

#include "AudioSets.h"
#include "SurahFacts.h"

// One file of a set: where it comes from and where it goes.
struct AudioFile {
    QUrl url;
    QString name;          // relative to the target folder: "recite_dorsam/002.mp3"
    qint64 minimumMs = 0;  // a surah's file lasts at least until its last ayah's marker
    qint64 estimatedBytes = 0;
};

struct SurahRange {
    int first = 1;
    int last = 114;
};

// The files of `set` for the surahs of `range`, in order; a per-ayah set starts with the
// Bismillah "001001.mp3", which the reader plays before the first ayah of a surah. `surahs`
// (from ReadSurahFacts) gives the ayahs, markers and size weights; without it (empty) only a
// per-surah set can be listed, unchecked against markers. A valid `mirror` replaces the scheme
// and host of every URL.
std::vector<AudioFile> FilesOfSet(const AudioSet& set, SurahRange range,
                                  const std::vector<SurahFacts>& surahs, const QUrl& mirror);

// `url` with the scheme, host and port of `mirror`, its path kept.
QUrl OnMirror(QUrl url, const QUrl& mirror);
