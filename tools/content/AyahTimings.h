#pragma once

#include "Content.h"

enum class MarkerSlot { SMarker, UMarker };

// Reads a timings file "surah<TAB>ayah<TAB>from_ms[<TAB>...]" (an optional header line
// starting with "surah"; a fifth column, when present, is the URL of the surah's audio
// file), or a folder of per-surah timing files 1.json … (see SurahTimings.h), into the
// markers of `slot`: the start of each ayah in its surah's audio file, in
// milliseconds. Every ayah must be given once and the starts must increase within each
// surah. Records the source, with the audio file of surah 1, in t_source.
void ApplyTimings(Content& content, MarkerSlot slot, const QString& path);
