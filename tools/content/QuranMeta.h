#pragma once

#include <QString>
#include <vector>

// The structure of the Quran as the quran-meta package lists it (Hafs): where each
// surah, juz and ruku begins, as running ayah numbers 1..6236.
struct MetaSurah {
    int firstAyahID = 0;
    int ayahCount = 0;
    int rukuCount = 0;
    bool makkan = false;
    QString name;  // Arabic, with vowel marks
};

struct QuranMeta {
    std::vector<MetaSurah> surahs;  // 114, surah n at index n - 1
    std::vector<int> juzStarts;     // 30 running ayah numbers, ascending
    std::vector<int> rukuStarts;    // 556 running ayah numbers, ascending
};

// Reads src/lists/HafsLists.ts of the unpacked package in `packageDir`.
QuranMeta ReadQuranMeta(const QString& packageDir);

// Parses the text of that file; `file` names it in error messages.
QuranMeta ParseQuranMeta(const QString& text, const QString& file);
