/*
 * Loads font files, rewrites their contour-point anchors and family name in memory, and registers
 * the result with Qt's font database. RegisterNastaliqFont looks up the regular and bold Noto
 * Nastaliq Urdu files, passes each through RegisterWithDesignAnchors, and keeps its answer in
 * function statics for later calls.
 */
#include "platform/NastaliqFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>

#include "platform/FontTables.h"

bool RegisterWithDesignAnchors(const QString& path, const QString& family, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QString("Cannot read the font file %1: %2").arg(path, file.errorString());
        return false;
    }
    QByteArray font = file.readAll();
    // Both rewrites act on the in-memory copy; a negative result from UseDesignAnchors or a failed
    // rename rejects the file.
    if (UseDesignAnchors(font) < 0 || !RenameFamily(font, family)) {
        *error =
            QString("The font file %1 is not an OpenType font with glyph positioning.").arg(path);
        return false;
    }
    if (QFontDatabase::addApplicationFontFromData(font) < 0) {
        *error = QString("The font file %1 could not be registered.").arg(path);
        return false;
    }
    return true;
}

bool RegisterNastaliqFont(QString* error) {
    static bool registered = false;
    static QString failure;
    // After the first call one of these is set, so later calls repeat its answer without touching
    // the disk.
    if (registered || !failure.isEmpty()) {
        *error = failure;
        return registered;
    }
    for (const char* name : {"NotoNastaliqUrdu-Regular.ttf", "NotoNastaliqUrdu-Bold.ttf"}) {
        const QString path =
            QStandardPaths::locate(QStandardPaths::FontsLocation, QString("truetype/noto/") + name);
        // Preset so a missing file reports this; RegisterWithDesignAnchors overwrites it with its
        // own reason.
        QString reason = QString("The font file %1 is not installed.").arg(name);
        if (!path.isEmpty() && RegisterWithDesignAnchors(path, NastaliqFamily, &reason))
            registered = true;
        else if (failure.isEmpty())
            failure = reason;
    }
    // One registered file is enough, so the other file's failure is dropped.
    if (registered)
        failure.clear();
    *error = failure;
    return registered;
}
