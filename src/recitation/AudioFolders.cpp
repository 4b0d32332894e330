/*
 * Names each side's audio folder, builds its candidate path under every data folder in order, and
 * finds the first data folder that holds it.
 */
#include "recitation/AudioFolders.h"

#include <QDir>

#include "platform/DataPaths.h"

QString AudioFolderName(AudioSide side) {
    return side == AudioSide::Recitation ? QStringLiteral("recite_dorsam")
                                         : QStringLiteral("trans_urdu");
}

QStringList AudioFolderPlaces(AudioSide side) {
    QStringList places;
    for (const QString& folder : DataFolders()) {
        places.append(QDir(folder).absoluteFilePath(AudioFolderName(side)));
    }
    return places;
}

QString FindAudioFolder(AudioSide side) {
    return FindInDataFolders(AudioFolderName(side));
}
