/*
 * Builds the paths of a surah's audio files and decides how a folder holds them. Surah files carry
 * the three-digit surah number, with "U" before the extension on the translation side. Ayah files
 * join the three-digit surah and ayah numbers. SurahLayout tries the surah file, then the first
 * ayah's file. The Bismillah is taken to be the file of surah 1, ayah 1.
 */
#include "recitation/SurahAudioFiles.h"

#include <QDir>
#include <QFileInfo>

#include "recitation/AudioFolders.h"

namespace {

QString Digits(int number) {
    // Zero-padded to three decimal digits: 7 gives "007", 114 stays "114", and a wider number
    // keeps all its digits.
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString SurahFileName(AudioSide side, int surah) {
    return Digits(surah) +
           (side == AudioSide::Recitation ? QStringLiteral(".mp3") : QStringLiteral("U.mp3"));
}

}  // namespace

QString AudioFileName(AudioSide side, int surah) {
    return AudioFolderName(side) + QLatin1Char('/') + SurahFileName(side, surah);
}

bool MarkersPlayable(const std::vector<int>& markers) {
    if (markers.empty()) {
        return false;
    }
    // Each marker must exceed the one before, so {0, 0, 5000} fails at i = 1, while a single
    // marker passes.
    for (size_t i = 1; i < markers.size(); ++i) {
        if (markers[i] <= markers[i - 1]) {
            return false;
        }
    }
    return true;
}

QString SurahFile(const QString& folder, AudioSide side, int surah) {
    return QDir(folder).filePath(SurahFileName(side, surah));
}

QString AyahFile(const QString& folder, int surah, int ayah) {
    return QDir(folder).filePath(Digits(surah) + Digits(ayah) + QStringLiteral(".mp3"));
}

AudioLayout SurahLayout(const QString& folder, AudioSide side, int surah) {
    // Without a folder, nothing is looked up on disk.
    if (folder.isEmpty()) {
        return AudioLayout::None;
    }
    if (QFileInfo::exists(SurahFile(folder, side, surah))) {
        return AudioLayout::Surah;
    }
    // For surah 7, this probes "007001.mp3".
    return QFileInfo::exists(AyahFile(folder, surah, 1)) ? AudioLayout::Ayah : AudioLayout::None;
}

QString BismillahFile(const QString& folder) {
    return AyahFile(folder, 1, 1);
}

bool PlaysBismillah(const QString& folder, int surah) {
    return surah != 1 && surah != 9 && QFileInfo::exists(BismillahFile(folder)) &&
           !QFileInfo::exists(QDir(folder).filePath(QStringLiteral("bismillah-in-first-ayah")));
}
