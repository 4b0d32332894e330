#pragma once

#include "Content.h"

// The Indo-Pak text without what no shipped font can draw: private-use characters are
// removed, a zero-width space is kept only where it separates a pause sign from the word
// before it, and blanks are single.
QString CleanIndoPak(const QString& text);

// Reads a "surah<TAB>ayah<TAB>text" file (an optional header line starting with
// "surah") into Ayah1 (numbered in Extended Arabic-Indic digits) and Ayah1Simple.
// Every ayah must be given once. Records the source in t_source. Returns the number of
// private-use characters removed.
int ApplyIndoPak(Content& content, const QString& path);
