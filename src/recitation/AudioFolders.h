#pragma once

#include <QString>
#include <QStringList>

#include "recitation/RecitationModes.h"

// The two audio folders, "recite_dorsam" and "trans_urdu", are looked for in the current folder
// first, then in the reader's data folder ($XDG_DATA_HOME/Zirvan/ZirvanV2, normally
// ~/.local/share/Zirvan/ZirvanV2), where the audio installer puts them.

QString AudioFolderName(AudioSide side);
QString AudioDataFolder();
// The places where the side's folder is looked for, in order.
QStringList AudioFolderPlaces(AudioSide side);
// The first of those places that exists; empty when none does.
QString FindAudioFolder(AudioSide side);
