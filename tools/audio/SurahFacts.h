#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

class ContentDatabase;

// What the reader's content tells about one surah, for naming and checking its audio files.
struct SurahFacts {
    std::vector<qint64> ayahTextLengths;  // one per ayah: weights for size estimates
    qint64 lastMarkerMs = 0;              // where the last ayah starts in the surah's file
};

// Opens `path`: a reader program with its content appended, or a content database.
void OpenContent(ContentDatabase& database, const QString& path);  // throws ContentError

// Surahs 1 to 114 at indexes 0 to 113; markers from `markerColumn` ("SMarker" or "UMarker").
std::vector<SurahFacts> ReadSurahFacts(ContentDatabase& database,
                                       const QString& markerColumn);  // throws ContentError
