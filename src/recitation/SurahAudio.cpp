#include <QFileInfo>

#include "content/ContentQuery.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageBox.h"
#include "recitation/AudioFolders.h"
#include "recitation/AudioMessages.h"
#include "recitation/SurahAudioFiles.h"
#include "shell/Main.h"

// Finding the audio folders, opening a surah's audio and starting its current ayah. A side
// that cannot play in the surah is left out of it: its box is unticked, and the other side
// plays on in the mode that remains.

void TfMain::CheckAudioFolders() {
    bRecitationAudio = !FindAudioFolder(AudioSide::Recitation).isEmpty();
    if (!bRecitationAudio) {
        ShowInformation(
            FolderMissingMessage(AudioSide::Recitation, AudioFolderPlaces(AudioSide::Recitation)));
    }
    bTransAudio = !FindAudioFolder(AudioSide::Translation).isEmpty();
    if (!bTransAudio) {
        ShowInformation(FolderMissingMessage(AudioSide::Translation,
                                             AudioFolderPlaces(AudioSide::Translation)));
    }
}

void TfMain::OpenSurahAudio() {
    if (iAudioSurah == iSurah) {
        return;
    }
    iAudioSurah = iSurah;
    for (const AudioSide side : {AudioSide::Recitation, AudioSide::Translation}) {
        if (side == AudioSide::Recitation ? bRecitationAudio : bTransAudio) {
            OpenSide(side);
        } else {
            LeaveOut(side, {});
        }
    }
    PlayCurrentAyah();
}

// Opens the side's file of the current surah (in an ayah-by-ayah folder, the current ayah's).
void TfMain::OpenSide(AudioSide side) {
    MediaPlayer* player = PlayerOf(side);
    SideAudio& audio = audioSides[int(side)];
    audio.folder = FindAudioFolder(side);
    audio.layout = SurahLayout(audio.folder, side, iSurah);
    player->Close();
    if (audio.folder.isEmpty()) {
        LeaveOut(side, FolderMissingMessage(side, AudioFolderPlaces(side)));
        return;
    }
    if (audio.layout == AudioLayout::None) {
        SayMissingSurah(side);
        return;
    }
    if (audio.layout == AudioLayout::Surah && !MarkersPlayable(SurahMarkers(side))) {
        LeaveOut(side, MarkersMissingMessage(side));
        return;
    }
    const QString file = audio.layout == AudioLayout::Surah ? SurahFile(audio.folder, side, iSurah)
                                                            : AyahFile(audio.folder, iSurah, iAyah);
    if (!QFileInfo::exists(file)) {
        SayMissingSurah(side);
        return;
    }
    try {
        player->Open(file);
        SetPlayerVolume(player, iVolume);
        mpVolume->setValue(iVolume);
    } catch (const MediaError&) {
        LeaveOut(side, OpenFailedMessage(side));
    }
}

// Leaves the side out of the open surah, saying `message` when the mode had it; true when it
// had.
bool TfMain::LeaveOut(AudioSide side, const QString& message) {
    PlayerOf(side)->Close();
    BoxOf(side)->setChecked(false);
    const int mode = ModeWithout(iRecitation, side);
    if (std::exchange(iRecitation, mode) == mode) {
        return false;
    }
    if (!message.isEmpty()) {
        ShowInformation(message);
    }
    return true;
}

// A side without the surah's audio says so once per surah, with the command that fetches it.
void TfMain::SayMissingSurah(AudioSide side) {
    const std::pair<int, int> key{int(side), iSurah};
    if (LeaveOut(side, told.count(key) ? QString() : SurahMissingMessage(side, iSurah))) {
        told.insert(key);
    }
}

std::vector<int> TfMain::SurahMarkers(AudioSide side) {
    const QString column =
        side == AudioSide::Recitation ? QStringLiteral("SMarker") : QStringLiteral("UMarker");
    ABSQuery1->SetSQL(QStringLiteral("SELECT %1 FROM t_ayah WHERE SurahID=%2 ORDER BY AyahNo")
                          .arg(column)
                          .arg(iSurah));
    ABSQuery1->Open();
    std::vector<int> markers;
    for (; !ABSQuery1->Eof(); ABSQuery1->Next()) {
        markers.push_back(ABSQuery1->Fields(1).AsInteger());
    }
    ABSQuery1->Close();
    return markers;
}

MediaPlayer* TfMain::PlayerOf(AudioSide side) const {
    return side == AudioSide::Recitation ? mp1 : mp2;
}

QCheckBox* TfMain::BoxOf(AudioSide side) const {
    return side == AudioSide::Recitation ? chkRecitation : chkTranslation;
}
