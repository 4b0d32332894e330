#pragma once

#include <QString>
#include <QStringList>

#include "recitation/RecitationModes.h"

// The two audio folders, "recite_dorsam" and "trans_urdu", are looked for in the current folder
// first, then in the reader's data folder (see platform/DataPaths.h), where the audio installer
// puts them.

QString AudioFolderName(AudioSide side);
// The places where the side's folder is looked for, in order.
QStringList AudioFolderPlaces(AudioSide side);
// The first of those places that holds it; empty when none does.
QString FindAudioFolder(AudioSide side);
