#include "content/ContentQuery.h"
#include "navigation/ParaRaku.h"
#include "navigation/SelectedEntry.h"
#include "platform/MediaPlayer.h"
#include "shell/Main.h"

// The go-to routines: every move of the reading position sets iSurah and iAyah, then
// refreshes the lists and views, rebuilding what the move changed. The Arabic highlight
// hands on to the translation's, and that to the commentary: each runs once per move.

bool TfMain::AudioOn() const {
    return iRecitation != rmNone && bRecitationAudio;
}

bool TfMain::PlayerOpen() const {
    return mp1->GetMode() != MediaPlayer::Mode::NotReady ||
           mp2->GetMode() != MediaPlayer::Mode::NotReady;
}

void TfMain::RefreshViews() {
    WithWait([this] {
        ShowArabicText();
        ShowTranslation();
        SyncPosition();
        HighlightArabicAyah();
    });
}

// The full chain for a new surah: its lists, the selections, both views, both highlights.
void TfMain::ShowSurahAtPosition() {
    LoadAyahRakuLists();
    SyncPosition();
    ShowArabicText();
    ShowTranslation();
    HighlightArabicAyah();
}

void TfMain::GoToSurah() {
    const int entry = SelectedEntry(lvSurah);
    if (entry < 0) {
        return;
    }
    iSurah = entry + 1;
    iAyah = 1;
    WithWait([this] {
        ShowSurahAtPosition();
        OpenSurahAudio();
    });
}

void TfMain::GoToPara() {
    const int entry = SelectedEntry(lvPara);
    if (entry < 0) {
        return;
    }
    const QTreeWidgetItem* para = lvPara->topLevelItem(entry);
    iSurah = para->text(3).toInt();
    iAyah = para->text(4).toInt();
    WithWait([this] { ShowSurahAtPosition(); });
}

void TfMain::GoToParaRaku() {
    const int entry = SelectedEntry(lstPRaku);
    const TParaRaku* target = entry < 0 ? nullptr : ParaRakuOf(lstPRaku->item(entry));
    if (target == nullptr) {
        return;
    }
    bSurahChanged = target->iSurahNo != iSurah;
    if (bSurahChanged) {
        iSurah = target->iSurahNo;
        iAyah = target->iAyahNo;
        WithWait([this] { ShowSurahAtPosition(); });
    } else if (target->iAyahNo != iAyah) {
        MoveToAyah(target->iAyahNo);
    }
}

// A move inside the surah rebuilds the views only when the paged view must turn the page.
void TfMain::MoveToAyah(int ayah) {
    iAyah = ayah;
    if (iPagedView == 1 && (ayah < iPageFrom || ayah > iPageTo)) {
        RefreshViews();
        return;
    }
    SyncPosition();
    HighlightArabicAyah();
}

void TfMain::PlayCurrentAyah() {
    if (iRecitation == rmBoth || iRecitation == rmRecitation) {
        PlayRecitationAyah();
    } else if (iRecitation == rmTranslation) {
        PlayTranslationAyah();
    }
}
