#pragma once

#include <QDir>
#include <QString>

#include "AudioSets.h"

// Each audio folder remembers which per-ayah set it holds (in ".zirvan-audio-set"): the
// files of two reciters have the same names and must not mix. A folder without per-ayah files
// takes any set.

// Why `set` cannot go into its folder under `root`, or "" when it can.
QString SetConflict(const QDir& root, const AudioSet& set);

// Notes that the folder holds `set`; returns false when the note cannot be written.
bool RecordSet(const QDir& root, const AudioSet& set);
