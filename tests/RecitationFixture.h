#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <string>
#include <vector>

#include "ClockAudioOutput.h"
#include "MainWindowFixture.h"
#include "recitation/AudioOutputFactory.h"

// Content and audio folders for playing whole surahs in the tests: a copy of the built content
// whose surahs 1 (7 ayahs), 78 (40), 101 (11), 113 (5) and 114 (6) have ayah markers every
// kRecitationMs in the recitation and every kTranslationMs in the translation, with tones of
// exactly that length per ayah made by lame; surahs 103 (3 ayahs) and 108 (3) have files on
// both sides but markers only in the recitation (103) or only in the translation (108); surah 2
// has files but markers left at 0; no other surah has files. Built once per run.
constexpr int kRecitationMs = 100;
constexpr int kTranslationMs = 60;

struct RecitationContent {
    QString database;  // the content copy with the markers
    QString audio;     // the folder holding recite_dorsam and trans_urdu
    bool ready = false;
};
const RecitationContent& TestRecitationContent();

// A main window over that content, started in its audio folder, whose two media players
// play on outputs the test drives by a clock (outputs[0] is mp1's, outputs[1] mp2's).
class RecitationFixture : public MainWindowFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Windows opened from now on play on the sound device.
    void UseSoundDevice();
    // Makes the process's current folder `folder`, where the window looks for its audio.
    void UseFolder(const QString& folder);

    // A new window at surah:ayah in the audio mode and view (1 paged, 0 full).
    TfMain& OpenAt(int surah, int ayah, int mode, int paged = 1);

    // The segment now playing, as "recitation 1:3 200-300" (side, the position while
    // it plays, its bounds in ms as heard), played a millisecond at a time, delivering what
    // the event loop would, until its end is reported. "none" when no player plays, "two
    // players" when both do.
    std::string FinishSegment();
    // The segment the test expects for the position: its marker to the next ayah's.
    static std::string Segment(AudioSide side, int surah, int ayah);
    // How many players are playing now.
    int PlayersPlaying() const;
    // Plays `ms` of the playing player without reaching its end.
    void PlayFor(int ms);

    bool soundDevice = true;
    size_t reportsSeen = 0;  // successful reports of either player
    std::vector<ClockAudioOutput*> outputs;
    const RecitationContent* content = nullptr;

  private:
    QString previousFolder;
    std::function<std::unique_ptr<AudioOutput>()> previousOutput;
};
