#pragma once

#include <QString>

// The two digit sets of ayah numbers: Arabic-Indic (U+0660..) for the Uthmani text,
// Extended Arabic-Indic (U+06F0..) for the Indo-Pak text.
enum class DigitSet { ArabicIndic, ExtendedArabicIndic };

// The text followed by " ", U+FD3F, the ayah number in `digits`, U+FD3E.
QString NumberedAyah(const QString& text, int ayahNo, DigitSet digits);

// True when `text` ends with the ornate number of `ayahNo` in `digits`.
bool EndsWithNumber(const QString& text, int ayahNo, DigitSet digits);

// The searchable form of an Arabic text without its number: no combining marks (Mn),
// no tatweel, no Quranic annotation signs (U+0610..U+061A, U+06D6..U+06ED), no format
// characters; letters with several Arabic-script forms written as the on-screen keyboard
// types them (yeh, kaf, heh, teh marbuta, the alefs); one blank between words.
QString SimpleAyah(const QString& text);

// True when `c` is one of the marks that SimpleAyah removes.
bool IsRemovedMark(char32_t c);
