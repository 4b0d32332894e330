#include "content/ContentQuery.h"
#include "platform/MediaPlayer.h"
#include "shell/Main.h"

// Playing one ayah's segment of a surah's file: from the ayah's marker to the next ayah's,
// the last ayah to the end of the file.

void TfMain::PlayRecitationAyah() {
    PlayNext(StartSegment(AudioSide::Recitation, iAyah, AyahCount(), iRecitation, PlayerFiles()));
}

void TfMain::PlayTranslationAyah() {
    PlayNext(StartSegment(AudioSide::Translation, iAyah, AyahCount(), iRecitation, PlayerFiles()));
}

void TfMain::PlaySegment(AudioSide side) {
    const bool recitation = side == AudioSide::Recitation;
    MediaPlayer* player = recitation ? mp1 : mp2;
    MediaPlayer* other = recitation ? mp2 : mp1;
    const QString marker = recitation ? QStringLiteral("SMarker") : QStringLiteral("UMarker");
    qint64 from = 0;
    qint64 to = 0;
    if (iAyah >= AyahCount()) {
        ABSQuery1->SetSQL(QStringLiteral("SELECT %1 FROM t_ayah WHERE SurahID=%2 AND AyahNo=%3")
                              .arg(marker)
                              .arg(iSurah)
                              .arg(iAyah));
        ABSQuery1->Open();
        from = ABSQuery1->FieldByName(marker).AsInteger();
        to = player->Length();
    } else {
        ABSQuery1->SetSQL(
            QStringLiteral("SELECT t1.%1, t2.%1 AS EMarker FROM t_ayah t1, t_ayah t2 WHERE "
                           "t1.SurahID=%2 AND t2.SurahID=%2 AND t1.AyahNo=%3 AND t2.AyahNo=%4")
                .arg(marker)
                .arg(iSurah)
                .arg(iAyah)
                .arg(iAyah + 1));
        ABSQuery1->Open();
        from = ABSQuery1->FieldByName(marker).AsInteger();
        to = ABSQuery1->FieldByName(QStringLiteral("EMarker")).AsInteger();
    }
    ABSQuery1->Close();
    player->Tag = psPlaying;
    other->Tag = psIdle;
    if (other->GetMode() != MediaPlayer::Mode::NotReady) {
        other->Stop();
    }
    player->SetNotify(true);
    player->Play(from, to);
}

void TfMain::StopPlayers() {
    if (PlayerOpen()) {
        mp1->Stop();
        mp2->Stop();
    }
}

void TfMain::SetPlayerVolume(MediaPlayer* player, int volume) {
    player->SetVolume(volume);
}

OpenSides TfMain::PlayerFiles() const {
    return {mp1->GetMode() != MediaPlayer::Mode::NotReady,
            mp2->GetMode() != MediaPlayer::Mode::NotReady};
}

int TfMain::AyahCount() const {
    return lstAyah->count();
}
