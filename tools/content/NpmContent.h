#pragma once

#include "Content.h"
#include "QuranJson.h"
#include "QuranMeta.h"

// The content the npm packages give: surahs, paras and ayahs with both Arabic columns
// numbered (the Uthmani text also in the Indo-Pak column until an Indo-Pak text is
// given), the Urdu translation in UT1 and UT, the English one in ET, and the sources.
// Throws BuildError when the two packages disagree.
Content BuildNpmContent(const std::vector<JsonSurah>& surahs, const QuranMeta& meta);
