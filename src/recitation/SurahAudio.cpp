#include <QFileInfo>

#include "content/ContentQuery.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageBox.h"
#include "recitation/SurahAudioFiles.h"
#include "shell/Main.h"

// Opening a surah's two audio files and starting its current ayah.

void TfMain::OpenSurahAudio() {
    if (iAudioSurah == iSurah) {
        return;
    }
    iAudioSurah = iSurah;
    if (bRecitationAudio) {
        OpenSide(AudioSide::Recitation);
    }
    if (bTransAudio) {
        OpenSide(AudioSide::Translation);
    }
    if (bRecitationAudio && (iRecitation == rmBoth || iRecitation == rmRecitation)) {
        PlayRecitationAyah();
    } else if (bTransAudio && iRecitation == rmTranslation) {
        PlayTranslationAyah();
    }
}

// A missing file switches audio off silently; a file that cannot be opened, or a surah whose
// markers cannot cut it into ayahs, switches it off with a message.
void TfMain::OpenSide(AudioSide side) {
    const bool recitation = side == AudioSide::Recitation;
    MediaPlayer* player = recitation ? mp1 : mp2;
    QCheckBox* box = recitation ? chkRecitation : chkTranslation;
    const auto switchOff = [this, box] {
        iRecitation = rmNone;
        box->setChecked(false);
    };
    const QString file = AudioFileName(side, iSurah);
    if (!QFileInfo::exists(file)) {
        switchOff();
        return;
    }
    if (!MarkersPlayable(SurahMarkers(side))) {
        player->Close();
        if (iRecitation != rmNone) {
            ShowInformation(recitation ? QStringLiteral("The recitation of this surah cannot be "
                                                        "played ayah by ayah, its ayah markers "
                                                        "are missing...")
                                       : QStringLiteral("The translation of this surah cannot be "
                                                        "played ayah by ayah, its ayah markers "
                                                        "are missing..."));
        }
        switchOff();
        return;
    }
    try {
        player->Open(file);
        SetPlayerVolume(player, iVolume);
        mpVolume->setValue(iVolume);
    } catch (const MediaError&) {
        switchOff();
        ShowInformation(
            recitation
                ? QStringLiteral(
                      "Recitation could not be opend, please check sound device configuration...")
                : QStringLiteral("Translation could not be opened, please check sound device "
                                 "configuration..."));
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
