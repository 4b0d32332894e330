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

// How a folder holds a surah: one file for the surah cut by the content's markers ("007.mp3",
// "007U.mp3"), one file per ayah ("007001.mp3" …, in either folder), or nothing. A surah file
// wins over ayah files; a surah is held ayah by ayah when its first ayah's file is there.
enum class AudioLayout { None, Surah, Ayah };

// Where a side's audio of the open surah is: its folder (empty without one) and layout.
struct SideAudio {
    QString folder;
    AudioLayout layout = AudioLayout::None;
};

// One ayah's audio on one side: `file` from-to (ms; an end past the file plays to its end),
// after the whole of `before` (the Bismillah) when that is set.
struct AudioSegment {
    QString file;
    qint64 fromMs = 0;
    qint64 toMs = 0;
    QString before;
};
AudioLayout SurahLayout(const QString& folder, AudioSide side, int surah);
QString SurahFile(const QString& folder, AudioSide side, int surah);
QString AyahFile(const QString& folder, int surah, int ayah);

// Whether an ayah-by-ayah folder plays its Bismillah ("001001.mp3") before ayah 1 of `surah`:
// for every surah but 1 (whose first ayah it is) and 9 (which has none), when the folder holds
// it, unless the folder says that its first ayahs begin with it (a file named
// "bismillah-in-first-ayah").
bool PlaysBismillah(const QString& folder, int surah);
QString BismillahFile(const QString& folder);
