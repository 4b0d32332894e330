#pragma once

#include <QString>
#include <QStringList>

#include "recitation/RecitationModes.h"

// What the reader says when a side's audio cannot play.

// The folder was found in none of `places` (at start).
QString FolderMissingMessage(AudioSide side, const QStringList& places);
// The folder lacks the surah: with the command that fetches it.
QString SurahMissingMessage(AudioSide side, int surah);
// The file cannot be decoded, or there is no sound device.
QString OpenFailedMessage(AudioSide side);
// The content's markers cannot cut the surah's file into ayahs.
QString MarkersMissingMessage(AudioSide side);
// The surah's file ends before the content's markers do.
QString FileShorterMessage(AudioSide side);
