/*
 * Tests the decisions behind playback as plain functions over tables: the segment that follows one
 * that ends, the segment a request starts, how the two check boxes step through the modes, and
 * what mode is left when a side drops out. Every case uses a surah of 7 ayahs, so ayah 7 is the
 * last. The file tests also build names for whole-surah and ayah-by-ayah audio, detect which
 * layout a folder holds, decide when the Bismillah plays before ayah 1, and require timing markers
 * to rise.
 */
#include "recitation/PlaybackSteps.h"
#include "recitation/SurahAudioFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr AudioSide R = AudioSide::Recitation;
constexpr AudioSide T = AudioSide::Translation;
// The first flag is the recitation side and the second the translation side. In the cases, {true,
// false} under rmBoth passes over the translation.
constexpr OpenSides Both{true, true};

NextSegment Play(AudioSide side, int ayah) {
    return {NextSegment::Play, side, ayah};
}
// Describe picks its words by s.kind from the list stop, play, next surah, so that order has to
// follow NextSegment's kinds.
const NextSegment Stop{};
const NextSegment NextSurah{NextSegment::NextSurah};

// Used only to make failure messages readable.
std::string Describe(const NextSegment& s) {
    const char* kinds[] = {"stop", "play", "next surah"};
    return std::string(kinds[s.kind]) +
           (s.kind == NextSegment::Play
                ? (s.side == R ? " recitation " : " translation ") + std::to_string(s.ayah)
                : "");
}

// The end of a segment of ayah k of a surah of 7 ayahs, every side open, and with one side
// without a file (its folder missing).
TEST(PlaybackSteps, SegmentEndsFollowTheModeTable) {
    struct Case {
        AudioSide ended;
        int ayah;
        int mode;
        OpenSides open;
        NextSegment next;
    } cases[] = {
        {R, 3, rmBoth, Both, Play(T, 3)},
        {R, 3, rmTranslation, Both, Play(T, 3)},
        {R, 3, rmRecitation, Both, Play(R, 4)},
        {R, 7, rmBoth, Both, Play(T, 7)},
        {R, 7, rmTranslation, Both, Play(T, 7)},
        {R, 7, rmRecitation, Both, NextSurah},
        {T, 3, rmBoth, Both, Play(R, 4)},
        {T, 3, rmRecitation, Both, Play(R, 4)},
        {T, 3, rmTranslation, Both, Play(T, 4)},
        {T, 7, rmBoth, Both, NextSurah},
        {T, 7, rmRecitation, Both, NextSurah},
        {T, 7, rmTranslation, Both, NextSurah},
        // Both boxes unchecked during the segment: the sequence stops there.
        {R, 3, rmNone, Both, Stop},
        {R, 7, rmNone, Both, Stop},
        {T, 3, rmNone, Both, Stop},
        {T, 7, rmNone, Both, Stop},
        {T, 3, 0, Both, Stop},
        // A side without a file is passed over to the other side.
        {R, 3, rmBoth, {true, false}, Play(R, 4)},
        {R, 7, rmBoth, {true, false}, NextSurah},
        {T, 3, rmBoth, {false, true}, Play(T, 4)},
        {R, 3, rmTranslation, {true, false}, Stop},
        {T, 3, rmRecitation, {false, true}, Stop},
        {R, 3, rmBoth, {false, false}, Stop},
    };
    // A traced case: a recitation ending at ayah 3 in rmBoth gives translation 3. A translation
    // ending there gives recitation 4. At ayah 7, the end of a translation always gives NextSurah.
    // AfterSegment runs a second time only to print what it returned.
    for (const Case& c : cases) {
        EXPECT_EQ(AfterSegment(c.ended, c.ayah, 7, c.mode, c.open), c.next)
            << (c.ended == R ? "recitation " : "translation ") << c.ayah << " in mode " << c.mode
            << " gave " << Describe(AfterSegment(c.ended, c.ayah, 7, c.mode, c.open));
    }
}

// A request plays its own side when that side has a file, whatever the mode value (9 included).
// Otherwise it plays the other side of the same ayah, but only when the mode holds that other
// side.
TEST(PlaybackSteps, ARequestPlaysItsSideOrTheOtherSideOfTheSameAyah) {
    struct Case {
        AudioSide side;
        int ayah;
        int mode;
        OpenSides open;
        NextSegment next;
    } cases[] = {
        {R, 3, rmBoth, Both, Play(R, 3)},
        {T, 7, rmTranslation, Both, Play(T, 7)},
        {R, 3, 9, Both, Play(R, 3)},
        {R, 3, rmBoth, {false, true}, Play(T, 3)},
        {R, 7, rmBoth, {false, true}, Play(T, 7)},
        {R, 3, rmRecitation, {false, true}, Stop},
        {R, 7, rmRecitation, {false, true}, Stop},
        {T, 3, rmTranslation, {true, false}, Stop},
        {T, 3, rmBoth, {false, false}, Stop},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartSegment(c.side, c.ayah, 7, c.mode, c.open), c.next)
            << (c.side == R ? "recitation " : "translation ") << c.ayah << " in mode " << c.mode
            << " gave " << Describe(StartSegment(c.side, c.ayah, 7, c.mode, c.open));
    }
}

TEST(PlaybackSteps, CheckBoxesStepThroughTheModes) {
    struct Case {
        int mode;
        AudioSide box;
        ModeChange change;
    } cases[] = {
        {rmBoth, R, {rmTranslation, false, false}},
        {rmBoth, T, {rmRecitation, false, false}},
        {rmRecitation, R, {rmNone, false, false}},
        {rmRecitation, T, {rmBoth, true, false}},
        {rmTranslation, R, {rmBoth, true, false}},
        {rmTranslation, T, {rmNone, false, false}},
        {rmNone, R, {rmRecitation, true, true}},
        {rmNone, T, {rmTranslation, true, true}},
        {7, R, {7, false, false}},
        {0, T, {0, false, false}},
    };
    // Clicking the box of a side in the mode takes that side out. Clicking the other box adds it
    // back. Mode values outside the four known ones, such as 7 and 0, come back unchanged with
    // both flags false.
    for (const Case& c : cases) {
        EXPECT_EQ(ModeAfterClick(c.mode, c.box), c.change)
            << "mode " << c.mode << ", " << (c.box == R ? "recitation" : "translation") << " box";
    }
}

// A side that cannot play leaves the other side of the mode, or no audio.
TEST(PlaybackSteps, LeavingASideOutKeepsTheOther) {
    const struct Case {
        int mode;
        AudioSide side;
        int remaining;
    } cases[] = {
        {rmBoth, R, rmTranslation},
        {rmBoth, T, rmRecitation},
        {rmRecitation, R, rmNone},
        {rmRecitation, T, rmRecitation},
        {rmTranslation, R, rmTranslation},
        {rmTranslation, T, rmNone},
        {rmNone, R, rmNone},
        {rmNone, T, rmNone},
    };
    // Leaving out a side that the mode lacks changes nothing: rmRecitation without the translation
    // stays rmRecitation.
    for (const Case& c : cases) {
        EXPECT_EQ(ModeWithout(c.mode, c.side), c.remaining)
            << "mode " << c.mode << " without " << (c.side == R ? "recitation" : "translation");
    }
}

// Ayah files are named by surah and ayah; the Bismillah is 1:1 and comes before ayah 1 of
// every surah but 1 and 9, unless the set says its first ayahs hold it.
TEST(SurahAudioFiles, AyahByAyahFoldersAndTheirBismillah) {
    // The new temporary folder is empty, and so is the folder path in the second check, so both
    // give AudioLayout::None.
    QTemporaryDir folder;
    EXPECT_EQ(AyahFile(folder.path(), 2, 255), folder.filePath("002255.mp3"));
    EXPECT_EQ(SurahLayout(folder.path(), R, 2), AudioLayout::None);
    EXPECT_EQ(SurahLayout(QString(), R, 2), AudioLayout::None);
    // Empty files are enough, since only their names are looked at. Surah 3 gets both a surah file
    // and an ayah file, and 004U.mp3 is a translation surah file only.
    for (const char* name : {"001001.mp3", "002001.mp3", "003.mp3", "003001.mp3", "004U.mp3"}) {
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    }
    EXPECT_EQ(SurahLayout(folder.path(), R, 2), AudioLayout::Ayah);
    EXPECT_EQ(SurahLayout(folder.path(), R, 3), AudioLayout::Surah) << "a surah file wins";
    EXPECT_EQ(SurahLayout(folder.path(), T, 4), AudioLayout::Surah);
    EXPECT_EQ(SurahLayout(folder.path(), R, 4), AudioLayout::None);
    // The Bismillah is not played before surahs 1 and 9. Surah 1 plays it as its own ayah 1:1.
    for (const auto& [surah, plays] : {std::pair{1, false}, {2, true}, {9, false}, {114, true}}) {
        EXPECT_EQ(PlaysBismillah(folder.path(), surah), plays) << surah;
    }
    // This marker file states that the first ayah files already hold the Bismillah, so it is no
    // longer added.
    QFile(folder.filePath("bismillah-in-first-ayah")).open(QIODevice::WriteOnly);
    EXPECT_FALSE(PlaysBismillah(folder.path(), 2));
}

TEST(SurahAudioFiles, NamesAreThreeDigitsInTheirFolders) {
    // The surah number is zero padded to three digits. Translations add a U and sit in their own
    // folder.
    EXPECT_EQ(AudioFileName(R, 7), "recite_dorsam/007.mp3");
    EXPECT_EQ(AudioFileName(T, 7), "trans_urdu/007U.mp3");
    EXPECT_EQ(AudioFileName(R, 12), "recite_dorsam/012.mp3");
    EXPECT_EQ(AudioFileName(T, 114), "trans_urdu/114U.mp3");
}

// Markers must be non-empty and strictly increasing. Equal or falling values are refused.
TEST(SurahAudioFiles, MarkersMustIncrease) {
    EXPECT_TRUE(MarkersPlayable({0, 15300, 27600}));
    EXPECT_TRUE(MarkersPlayable({0}));
    EXPECT_FALSE(MarkersPlayable({}));
    EXPECT_FALSE(MarkersPlayable({0, 0, 0, 0}));
    EXPECT_FALSE(MarkersPlayable({0, 500, 500}));
    EXPECT_FALSE(MarkersPlayable({0, 900, 400}));
}

}  // namespace
