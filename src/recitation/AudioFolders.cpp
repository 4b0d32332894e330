#include "recitation/AudioFolders.h"

#include <QDir>
#include <QStandardPaths>

QString AudioFolderName(AudioSide side) {
    return side == AudioSide::Recitation ? QStringLiteral("recite_dorsam")
                                         : QStringLiteral("trans_urdu");
}

QString AudioDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Zirvan/ZirvanV2");
}

QStringList AudioFolderPlaces(AudioSide side) {
    return {QDir::current().absoluteFilePath(AudioFolderName(side)),
            QDir(AudioDataFolder()).absoluteFilePath(AudioFolderName(side))};
}

QString FindAudioFolder(AudioSide side) {
    for (const QString& place : AudioFolderPlaces(side)) {
        if (QDir(place).exists()) {
            return place;
        }
    }
    return {};
}
