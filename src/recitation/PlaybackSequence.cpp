#include "platform/MediaPlayer.h"
#include "shell/Main.h"

// The end of each segment plays the next one: the same ayah's translation, the next ayah, or
// the first ayah of the next surah, moving the reading position with it.

void TfMain::mp1Notify() {
    if (mp1->GetNotifyValue() != MediaPlayer::NotifyValue::Successful) {
        return;
    }
    PlayNext(AfterSegment(AudioSide::Recitation, iAyah, AyahCount(), iRecitation, PlayerFiles()));
}

void TfMain::mp2Notify() {
    if (mp2->GetNotifyValue() != MediaPlayer::NotifyValue::Successful) {
        return;
    }
    PlayNext(AfterSegment(AudioSide::Translation, iAyah, AyahCount(), iRecitation, PlayerFiles()));
}

void TfMain::PlayNext(const NextSegment& next) {
    switch (next.kind) {
        case NextSegment::Stop:
            break;
        case NextSegment::NextSurah:
            MoveToNextSurah();
            break;
        case NextSegment::Play:
            while (iAyah < next.ayah) {
                AdvanceAyah();
            }
            PlaySegment(next.side);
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
