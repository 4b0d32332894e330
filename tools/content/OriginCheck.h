#pragma once

#include <QString>

// The builder's own reading of one file of the content's origins, used to check a
// downloaded file before it is kept. Kinds: "quran-edition" (QuranEdition.h),
// "tafsir-surah" (TafsirSurahs.h), "surah-timings" (SurahTimings.h) and "hadith-edition"
// (HadithEditions.h); `surah` is the surah a per-surah file belongs to.
bool IsOriginKind(const QString& kind);

// Empty when the file reads as its kind, else the reason it does not.
QString CheckOriginFile(const QString& kind, const QString& path, int surah);
