#pragma once

#include "Tafseer.h"

#include <vector>

// The notes of one surah's commentary file {"ayahs": [{"ayah", "surah", "text"}, …]}, as
// the commentary sites publish it: the entries are sorted by ayah number (the files list
// them in text order, 1, 10, 100, …), and a note repeated word for word on consecutive
// ayahs becomes one note over them. Empty texts are skipped. FailInput on a malformed
// entry, an entry of another surah or an ayah given twice.
std::vector<TafseerNote> ReadTafsirSurah(const QString& path, int surah);

// The notes of the files 1.json … `surahs`.json in `dir`, surah by surah. FailInput when
// a surah's file is missing.
std::vector<TafseerNote> ReadTafsirFolder(const QString& dir, int surahs);
