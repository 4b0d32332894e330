#include "platform/MediaPlayer.h"
#include "shell/Main.h"

// The end of each segment plays the next one: the same ayah's translation, the next ayah, or
// the first ayah of the next surah, moving the reading position with it.

void TfMain::mp1Notify() {
    SegmentEnded(AudioSide::Recitation);
}

void TfMain::mp2Notify() {
    SegmentEnded(AudioSide::Translation);
}

// A segment that ended while its player was paused waits for Continue.
void TfMain::SegmentEnded(AudioSide side) {
    MediaPlayer* player = PlayerOf(side);
    if (player->GetNotifyValue() != MediaPlayer::NotifyValue::Successful) {
        return;
    }
    if (player->Tag == psPaused) {
        heldEnd = side;
        return;
    }
    PlayNext(AfterSegment(side, iAyah, AyahCount(), iRecitation, PlayerFiles()));
}

void TfMain::PlayNext(const NextSegment& next) {
    switch (next.kind) {
        case NextSegment::Stop:
            StopPlayers();  // also what the ended segment handed over to
            break;
        case NextSegment::NextSurah:
            MoveToNextSurah();
            break;
        case NextSegment::Play:
            while (iAyah < next.ayah) {
                AdvanceAyah();
            }
            // A side that cannot play is left out; what follows it plays instead.
            if (!PlaySegment(next.side)) {
                PlayNext(AfterSegment(next.side, iAyah, AyahCount(), iRecitation, PlayerFiles()));
            }
            break;
    }
}

// In the paged view the views turn to the next page before its first ayah plays.
void TfMain::AdvanceAyah() {
    ++iAyah;
    if (iPagedView == 1 && iAyah > iPageTo) {
        RefreshViews();
        return;
    }
    SyncPosition();
    HighlightArabicAyah();
}

// After surah 114 comes surah 1.
void TfMain::MoveToNextSurah() {
    iSurah = iSurah >= 114 ? 1 : iSurah + 1;
    WithWait([this] {
        iAyah = 1;
        ShowSurahAtPosition();
        OpenSurahAudio();
    });
}
