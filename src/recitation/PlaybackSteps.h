#pragma once

#include "recitation/RecitationModes.h"

// What plays next: nothing, the segment of `side` at `ayah` (after moving the position on to
// that ayah), or the first ayah of the next surah.
struct NextSegment {
    enum Kind { Stop, Play, NextSurah };
    Kind kind = Stop;
    AudioSide side = AudioSide::Recitation;
    int ayah = 0;

    bool operator==(const NextSegment&) const = default;
};

// Whether each side's player has a file open.
struct OpenSides {
    bool recitation = false;
    bool translation = false;
};

// The segment that follows the end of the `ended` segment of `ayah` (of `count` ayahs) in
// `mode`. A side whose player has no file open is passed over as if its segment had ended;
// with no side open, or in rmNone or an unknown mode, nothing follows.
NextSegment AfterSegment(AudioSide ended, int ayah, int count, int mode, OpenSides open);

// The segment a request to play `side` at `ayah` plays. A side without a file open is passed
// over to the other side of the same ayah when the mode names it; a request never moves on to
// another ayah or surah.
NextSegment StartSegment(AudioSide side, int ayah, int count, int mode, OpenSides open);

// A click on an audio check box: the new mode, the box's checked state in it, and whether the
// current surah's audio is opened again (switching audio on from rmNone). A mode other than
// the four stays as it is.
struct ModeChange {
    int mode = rmNone;
    bool checked = false;
    bool reopen = false;

    bool operator==(const ModeChange&) const = default;
};
ModeChange ModeAfterClick(int mode, AudioSide box);

// The mode once `side` is left out (it cannot play in this surah): the other side alone, or
// rmNone when nothing else was chosen. A mode without that side stays as it is.
int ModeWithout(int mode, AudioSide side);
