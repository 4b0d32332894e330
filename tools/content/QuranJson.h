#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One surah of the quran-json package: its names, its revelation and its ayahs in the
// Uthmani text with the Urdu (Maududi) and English (Saheeh International) translations.
struct JsonSurah {
    QString name;             // Arabic script
    QString transliteration;  // Latin letters, e.g. "Al-Fatihah"
    QString meaning;          // English, e.g. "The Opener"
    bool makkan = false;
    QStringList text;
    QStringList urdu;
    QStringList english;
};

// Reads dist/quran.json, dist/quran_ur.json and dist/quran_en.json of the unpacked
// package in `packageDir`: 114 surahs in order.
std::vector<JsonSurah> ReadQuranJson(const QString& packageDir);
