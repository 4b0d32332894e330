#include "navigation/ParaRaku.h"
#include "navigation/SelectedEntry.h"
#include "shell/Main.h"

// A double-click on an index list moves the reading position to the chosen entry. With
// audio on, playback stops and starts again at the new position; when no audio file has
// been opened yet, the current surah's audio is opened and started instead.

void TfMain::ConnectNavigation() {
    connect(lvSurah, &QTreeWidget::itemDoubleClicked, this, [this] { lvSurahDblClick(); });
    connect(lvPara, &QTreeWidget::itemDoubleClicked, this, [this] { lvParaDblClick(); });
    connect(lstAyah, &QListWidget::itemDoubleClicked, this, [this] { lstAyahDblClick(); });
    connect(lstSRaku, &QListWidget::itemDoubleClicked, this, [this] { lstSRakuDblClick(); });
    connect(lstPRaku, &QListWidget::itemDoubleClicked, this, [this] { lstPRakuDblClick(); });
}

void TfMain::lvSurahDblClick() {
    const int entry = SelectedEntry(lvSurah);
    if (entry < 0) {
        return;
    }
    const int surah = entry + 1;
    if (!AudioOn()) {
        if (surah != iArabicSurah) {
            GoToSurah();
        }
        return;
    }
    if (!PlayerOpen()) {
        GoToSurah();
        return;
    }
    StopPlayers();
    if (surah != iArabicSurah) {
        GoToSurah();
        return;
    }
    iAyah = 1;
    if (iPagedView == 1 && (1 < iPageFrom || 1 > iPageTo)) {
        RefreshViews();
    }
    PlayCurrentAyah();
}

// Shared by the ayah list and the surah's ruku list.
void TfMain::ChooseAyah(int ayah) {
    if (!AudioOn()) {
        if (ayah != iAyah) {
            MoveToAyah(ayah);
        }
        return;
    }
    if (!PlayerOpen()) {
        OpenSurahAudio();
        return;
    }
    StopPlayers();
    if (ayah != iAyah) {
        MoveToAyah(ayah);
    }
    PlayCurrentAyah();
}

void TfMain::lstAyahDblClick() {
    const int entry = SelectedEntry(lstAyah);
    if (entry >= 0) {
        ChooseAyah(entry + 1);
    }
}

void TfMain::lstSRakuDblClick() {
    const int entry = SelectedEntry(lstSRaku);
    const TParaRaku* ruku = entry < 0 ? nullptr : ParaRakuOf(lstSRaku->item(entry));
    if (ruku != nullptr) {
        ChooseAyah(ruku->iAyahNo);
    }
}

void TfMain::lstPRakuDblClick() {
    if (SelectedEntry(lstPRaku) < 0) {
        return;
    }
    if (!AudioOn()) {
        GoToParaRaku();
        return;
    }
    if (!PlayerOpen()) {
        GoToParaRaku();
        OpenSurahAudio();
        return;
    }
    StopPlayers();
    GoToParaRaku();
    if (bSurahChanged) {
        bSurahChanged = false;
        OpenSurahAudio();
    } else {
        PlayCurrentAyah();
    }
}

// A para that begins in the current surah, with audio on, is reached like an ayah of the
// ayah list: the position moves to its first ayah, which then plays.
void TfMain::lvParaDblClick() {
    const int entry = SelectedEntry(lvPara);
    if (entry < 0) {
        return;
    }
    if (!AudioOn()) {
        GoToPara();
        return;
    }
    const bool open = PlayerOpen();
    if (open) {
        StopPlayers();
    }
    const QTreeWidgetItem* para = lvPara->topLevelItem(entry);
    if (para->text(3).toInt() != iSurah) {
        GoToPara();
        OpenSurahAudio();
        return;
    }
    MoveToAyah(para->text(4).toInt());
    if (open) {
        PlayCurrentAyah();
    } else {
        OpenSurahAudio();
    }
}
