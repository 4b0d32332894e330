#include <QFileInfo>
#include <limits>

#include "content/ContentQuery.h"
#include "platform/MediaPlayer.h"
#include "recitation/AudioMessages.h"
#include "shell/Main.h"

// Playing one ayah's segment: from the ayah's marker to the next ayah's in a surah's file (the
// last ayah to the end of the file), or the whole of the ayah's own file in an ayah-by-ayah
// folder. Whatever is likely to follow is cued on its player, so that it starts without a gap.

void TfMain::PlayRecitationAyah() {
    PlayNext(StartSegment(AudioSide::Recitation, iAyah, AyahCount(), iRecitation, PlayerFiles()));
}

void TfMain::PlayTranslationAyah() {
    PlayNext(StartSegment(AudioSide::Translation, iAyah, AyahCount(), iRecitation, PlayerFiles()));
}

AudioSegment TfMain::SegmentOf(AudioSide side, int ayah) {
    const SideAudio& audio = audioSides[int(side)];
    if (audio.layout == AudioLayout::Ayah) {
        AudioSegment segment{
            AyahFile(audio.folder, iSurah, ayah), 0, std::numeric_limits<int>::max(), {}};
        if (ayah == 1 && PlaysBismillah(audio.folder, iSurah)) {
            segment.before = BismillahFile(audio.folder);
        }
        return segment;
    }
    const QString marker =
        side == AudioSide::Recitation ? QStringLiteral("SMarker") : QStringLiteral("UMarker");
    AudioSegment segment{SurahFile(audio.folder, side, iSurah), 0, 0, {}};
    if (ayah >= AyahCount()) {
        ABSQuery1->SetSQL(QStringLiteral("SELECT %1 FROM t_ayah WHERE SurahID=%2 AND AyahNo=%3")
                              .arg(marker)
                              .arg(iSurah)
                              .arg(ayah));
        ABSQuery1->Open();
        segment.fromMs = ABSQuery1->FieldByName(marker).AsInteger();
        segment.toMs = PlayerOf(side)->Length();
    } else {
        ABSQuery1->SetSQL(
            QStringLiteral("SELECT t1.%1, t2.%1 AS EMarker FROM t_ayah t1, t_ayah t2 WHERE "
                           "t1.SurahID=%2 AND t2.SurahID=%2 AND t1.AyahNo=%3 AND t2.AyahNo=%4")
                .arg(marker)
                .arg(iSurah)
                .arg(ayah)
                .arg(ayah + 1));
        ABSQuery1->Open();
        segment.fromMs = ABSQuery1->FieldByName(marker).AsInteger();
        segment.toMs = ABSQuery1->FieldByName(QStringLiteral("EMarker")).AsInteger();
    }
    ABSQuery1->Close();
    return segment;
}

// Plays the side's segment of the current ayah; false when the side cannot play it and has
// been left out.
bool TfMain::PlaySegment(AudioSide side) {
    MediaPlayer* player = PlayerOf(side);
    MediaPlayer* other =
        PlayerOf(side == AudioSide::Recitation ? AudioSide::Translation : AudioSide::Recitation);
    const AudioSegment segment = SegmentOf(side, iAyah);
    heldEnd.reset();
    player->Tag = psPlaying;
    other->Tag = psIdle;
    if (other->GetMode() != MediaPlayer::Mode::NotReady) {
        other->Stop();
    }
    if (!OpenSegmentFile(side, segment)) {
        return false;
    }
    player->SetNotify(true);
    player->Play(segment.fromMs, segment.toMs);
    if (!segment.before.isEmpty()) {
        try {
            player->Append(segment.file);
        } catch (const MediaError&) {
            LeaveOut(side, OpenFailedMessage(side));
            return false;
        }
    }
    CueNext(side);
    return true;
}

// Makes the segment's file the one open on the side's player. A segment past the end of a
// surah's file (one shorter than the content's markers), a missing ayah file or one that cannot
// be decoded leaves the side out.
bool TfMain::OpenSegmentFile(AudioSide side, const AudioSegment& segment) {
    MediaPlayer* player = PlayerOf(side);
    if (audioSides[int(side)].layout == AudioLayout::Surah) {
        if (segment.fromMs < player->Length()) {
            return true;
        }
        LeaveOut(side, FileShorterMessage(side));
        return false;
    }
    if (!QFileInfo::exists(segment.file)) {
        SayMissingSurah(side);
        return false;
    }
    try {
        player->Open(segment.before.isEmpty() ? segment.file : segment.before);
        return true;
    } catch (const MediaError&) {
        LeaveOut(side, OpenFailedMessage(side));
        return false;
    }
}

// Cues what follows the side's segment of the current ayah in the mode as it is now.
void TfMain::CueNext(AudioSide side) {
    const NextSegment next = AfterSegment(side, iAyah, AyahCount(), iRecitation, PlayerFiles());
    PlayerOf(side)->Uncue();
    if (next.kind != NextSegment::Play) {
        return;
    }
    const AudioSegment segment = SegmentOf(next.side, next.ayah);
    if (segment.before.isEmpty()) {
        PlayerOf(next.side)->Cue(segment.file, segment.fromMs, segment.toMs);
        if (next.side != side) {
            PlayerOf(side)->HandOver(PlayerOf(next.side));
        }
    }
}

// A change of mode changes what follows the segment playing.
void TfMain::CuePlaying() {
    for (const AudioSide side : {AudioSide::Recitation, AudioSide::Translation}) {
        if (PlayerOf(side)->Tag == psPlaying) {
            CueNext(side);
        }
    }
}

void TfMain::StopPlayers() {
    heldEnd.reset();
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
