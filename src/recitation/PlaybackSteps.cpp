/*
 * Step logic of ayah-by-ayah playback without touching any player. Follow gives the next segment
 * of a mode with every side taken as open, and SkipClosedSide passes once over a side with nothing
 * open. The public functions combine the two or work out check-box mode changes.
 */
#include "recitation/PlaybackSteps.h"

namespace {

NextSegment Play(AudioSide side, int ayah) {
    return {NextSegment::Play, side, ayah};
}

// The sequence of segments, every side taken as open.
NextSegment Follow(AudioSide ended, int ayah, int count, int mode) {
    // Any mode but the three playing ones, rmNone included, stops.
    if (mode != rmBoth && mode != rmRecitation && mode != rmTranslation) {
        return {};
    }
    if (ended == AudioSide::Recitation) {
        if (mode == rmRecitation) {
            return ayah < count ? Play(AudioSide::Recitation, ayah + 1)
                                : NextSegment{NextSegment::NextSurah};
        }
        // Outside rmRecitation, the same ayah's translation follows: recitation 5 of 7 is followed
        // by translation 5.
        if (ayah <= count || mode == rmTranslation) {
            return Play(AudioSide::Translation, ayah);
        }
        return {};
    }
    // After the last ayah's translation the next surah comes. Otherwise ayah + 1 plays on the
    // translation side in rmTranslation and on the recitation side in the other modes.
    if (ayah >= count) {
        return {NextSegment::NextSurah};
    }
    return Play(mode == rmTranslation ? AudioSide::Translation : AudioSide::Recitation, ayah + 1);
}

bool IsOpen(AudioSide side, OpenSides open) {
    return side == AudioSide::Recitation ? open.recitation : open.translation;
}

// Passes over one segment of a side without a file open.
NextSegment SkipClosedSide(NextSegment next, int count, int mode, OpenSides open) {
    if (!open.recitation && !open.translation) {
        return {};
    }
    // One step only: in rmBoth with the recitation closed, Play(recitation, 5) becomes
    // Play(translation, 5).
    if (next.kind == NextSegment::Play && !IsOpen(next.side, open)) {
        next = Follow(next.side, next.ayah, count, mode);
    }
    // Stops rather than stepping again when that step also lands on a closed side.
    if (next.kind == NextSegment::Play && !IsOpen(next.side, open)) {
        return {};
    }
    return next;
}

}  // namespace

NextSegment AfterSegment(AudioSide ended, int ayah, int count, int mode, OpenSides open) {
    return SkipClosedSide(Follow(ended, ayah, count, mode), count, mode, open);
}

NextSegment StartSegment(AudioSide side, int ayah, int count, int mode, OpenSides open) {
    const NextSegment next = SkipClosedSide(Play(side, ayah), count, mode, open);
    // In rmBoth with the translation closed, the skip yields the recitation of ayah + 1 or
    // NextSurah, and this check refuses both.
    if (next.kind != NextSegment::Play || next.ayah != ayah) {
        return {};
    }
    return next;
}

ModeChange ModeAfterClick(int mode, AudioSide box) {
    const bool recitationBox = box == AudioSide::Recitation;
    ModeChange change{mode, false, false};
    switch (mode) {
        case rmBoth:
            change.mode = recitationBox ? rmTranslation : rmRecitation;
            break;
        case rmRecitation:
            change.mode = recitationBox ? rmNone : rmBoth;
            break;
        case rmTranslation:
            change.mode = recitationBox ? rmBoth : rmNone;
            break;
        case rmNone:
            change.mode = recitationBox ? rmRecitation : rmTranslation;
            change.reopen = true;
            break;
        default:
            break;
    }
    // Checked when the new mode plays the box's side: clicking the translation box in rmRecitation
    // gives rmBoth, checked.
    change.checked =
        change.mode == rmBoth || change.mode == (recitationBox ? rmRecitation : rmTranslation);
    return change;
}

int ModeWithout(int mode, AudioSide side) {
    const bool recitation = side == AudioSide::Recitation;
    if (mode == rmBoth) {
        return recitation ? rmTranslation : rmRecitation;
    }
    if (mode == (recitation ? rmRecitation : rmTranslation)) {
        return rmNone;
    }
    return mode;
}
