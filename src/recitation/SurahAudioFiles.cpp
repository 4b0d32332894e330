#include "recitation/SurahAudioFiles.h"

QString AudioFileName(AudioSide side, int surah) {
    const QString number = QStringLiteral("%1").arg(surah, 3, 10, QLatin1Char('0'));
    return side == AudioSide::Recitation
               ? QStringLiteral("recite_dorsam/") + number + QStringLiteral(".mp3")
               : QStringLiteral("trans_urdu/") + number + QStringLiteral("U.mp3");
}

bool MarkersPlayable(const std::vector<int>& markers) {
    if (markers.empty()) {
        return false;
    }
    for (size_t i = 1; i < markers.size(); ++i) {
        if (markers[i] <= markers[i - 1]) {
            return false;
        }
    }
    return true;
}
