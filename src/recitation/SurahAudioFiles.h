#pragma once

#include <QString>
#include <vector>

#include "recitation/RecitationModes.h"

// The audio file of a surah's side, relative to the current folder:
// "recite_dorsam/007.mp3" for the recitation, "trans_urdu/007U.mp3" for the translation.
QString AudioFileName(AudioSide side, int surah);

// A surah's markers (ms from the start of its file, in ayah order) cut it into ayah segments
// only when they increase from ayah to ayah; markers left at 0 cannot.
bool MarkersPlayable(const std::vector<int>& markers);
