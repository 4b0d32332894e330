#pragma once

#include "Content.h"

#include <map>

// The Indo-Pak text without what no shipped font can draw: private-use characters and
// invisible format characters (other than the zero-width space and the joiners) are
// removed, a zero-width space is kept only where it separates a pause sign from the word
// before it, and blanks are single.
QString CleanIndoPak(const QString& text);

// Reads a "surah<TAB>ayah<TAB>text" file (an optional header line starting with
// "surah"), or a whole-edition JSON file (a name ending in ".json", see QuranEdition.h),
// into Ayah1 (numbered in Extended Arabic-Indic digits) and Ayah1Simple. Every ayah must
// be given once. Records the source in t_source. Returns the number of characters
// removed; `removed`, when given, counts them by code point.
int ApplyIndoPak(Content& content, const QString& path, std::map<char16_t, int>* removed = nullptr);
