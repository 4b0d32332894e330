#include "platform/MediaPlayer.h"
#include "recitation/PlaybackSteps.h"
#include "shell/Main.h"

// Start, Pause/Continue, the two audio boxes and the volume bar; the players' notifications;
// and the resumption of paused players when the reading page is shown again.

void TfMain::ConnectRecitation() {
    connect(mp1, &MediaPlayer::Notify, this, &TfMain::mp1Notify);
    connect(mp2, &MediaPlayer::Notify, this, &TfMain::mp2Notify);
    connect(lblStart, &LabelButton::clicked, this, &TfMain::lblStartClick);
    connect(lblPause, &LabelButton::clicked, this, &TfMain::lblPauseClick);
    connect(chkRecitation, &QCheckBox::clicked, this, &TfMain::chkRecitationMouseUp);
    connect(chkTranslation, &QCheckBox::clicked, this, &TfMain::chkTranslationMouseUp);
    connect(mpVolume, &QSlider::valueChanged, this, &TfMain::mpVolumeChange);
    for (LabelButton* button : {lblStart, lblPause}) {
        connect(button, &LabelButton::mouseMove, this,
                [this, button] { HoverColour(button, true); });
        connect(button, &LabelButton::mouseLeave, this,
                [this, button] { HoverColour(button, false); });
    }
}

// Start opens the current surah's audio, or plays the current ayah again from its beginning.
void TfMain::lblStartClick() {
    if (!PlayerOpen()) {
        OpenSurahAudio();
        return;
    }
    StopPlayers();
    PlayCurrentAyah();
}

void TfMain::lblPauseClick() {
    if (lblPause->text() == QStringLiteral("Pause")) {
        PausePlayingPlayers();
        lblPause->setText(QStringLiteral("Continue"));
        return;
    }
    ResumePausedPlayers();
    lblPause->setText(QStringLiteral("Pause"));
}

void TfMain::TabSheet1Show() {
    ResumePausedPlayers();
}

// A paused player plays on to the end of its segment, whose report is still pending; a segment
// whose end came while it was paused is followed now.
void TfMain::ResumePausedPlayers() {
    for (MediaPlayer* player : {mp1, mp2}) {
        if (player->Tag == psPaused) {
            player->SetNotify(false);
            player->Resume();
            player->Tag = psPlaying;
        }
    }
    if (heldEnd) {
        const AudioSide side = *std::exchange(heldEnd, std::nullopt);
        PlayNext(AfterSegment(side, iAyah, AyahCount(), iRecitation, PlayerFiles()));
    }
}

void TfMain::chkRecitationMouseUp() {
    ClickAudioBox(AudioSide::Recitation);
}

void TfMain::chkTranslationMouseUp() {
    ClickAudioBox(AudioSide::Translation);
}

// The new mode takes effect at the next segment boundary; switching audio on from rmNone
// opens the current surah's audio again and starts it. Ticking a side that was left out of the
// open surah tries it again.
void TfMain::ClickAudioBox(AudioSide box) {
    const ModeChange change = ModeAfterClick(iRecitation, box);
    iRecitation = change.mode;
    BoxOf(box)->setChecked(change.checked);
    if (change.reopen) {
        iAudioSurah = 0;
        OpenSurahAudio();
        return;
    }
    if (change.checked && iAudioSurah == iSurah &&
        PlayerOf(box)->GetMode() == MediaPlayer::Mode::NotReady) {
        OpenSide(box);
    }
    CuePlaying();
}

void TfMain::mpVolumeChange() {
    iVolume = mpVolume->value();
    SetPlayerVolume(mp1, iVolume);
    SetPlayerVolume(mp2, iVolume);
}
