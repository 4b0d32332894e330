#include "shell/Main.h"

// "<" and ">" turn one page back or forward in the paged view, crossing into the neighbouring
// surah at its first or last page; in the full view they step one surah. With audio on,
// playback starts again at the new position.

void TfMain::ConnectPageButtons() {
    connect(lblPPage, &LabelButton::clicked, this, &TfMain::lblPPageClick);
    connect(lblNPage, &LabelButton::clicked, this, &TfMain::lblNPageClick);
    for (LabelButton* button : {lblPPage, lblNPage}) {
        connect(button, &LabelButton::mouseMove, this,
                [this, button] { HoverColour(button, true); });
        connect(button, &LabelButton::mouseLeave, this,
                [this, button] { HoverColour(button, false); });
    }
}

// The views are rebuilt for the current position, and playback restarts there when audio
// is on.
void TfMain::PagedTail() {
    if (!AudioOn()) {
        RefreshViews();
        return;
    }
    StopPlayers();
    RefreshViews();
    PlayCurrentAyah();
}

// Goes to `surah` (its row selected in the surah list). In the paged view the page is then
// rebuilt and playback restarted, since the surah may be the one already open; in the full
// view the surah already open (at either end of the Quran) plays again from its first ayah.
void TfMain::TurnToSurah(int surah, bool pagedTail) {
    const bool same = surah == iSurah;
    iSurah = surah;
    lvSurah->setCurrentItem(lvSurah->topLevelItem(surah - 1));
    if (!AudioOn()) {
        GoToSurah();
        return;
    }
    StopPlayers();
    GoToSurah();
    if (pagedTail) {
        PagedTail();
    } else if (same) {
        PlayCurrentAyah();
    }
}

void TfMain::lblPPageClick() {
    if (iPagedView != 1) {
        TurnToSurah(qMax(1, iSurah - 1), false);
    } else if (iPageFrom == 1) {
        TurnToSurah(qMax(1, iSurah - 1), true);
    } else {
        iAyah = qMax(1, iPageFrom - 10);
        PagedTail();
    }
}

void TfMain::lblNPageClick() {
    const int count = AyahCount();
    if (iPagedView != 1) {
        TurnToSurah(qMin(114, iSurah + 1), false);
    } else if (count == iPageTo) {
        TurnToSurah(qMin(114, iSurah + 1), true);
    } else {
        iAyah = count > iPageTo + 9 ? iPageTo + 1 : count;
        PagedTail();
    }
}
