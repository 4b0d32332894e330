/*
 * Builds the folders searched for files placed beside the program: the current working folder,
 * then a fixed subfolder of the generic data location. FindInDataFolders returns the first
 * existing match.
 */
#include "platform/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Zirvan/ZirvanV2");
}

QStringList DataFolders() {
    return {QDir::currentPath(), DataFolder()};
}

QString FindInDataFolders(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    // An empty string tells the caller that no folder holds the name.
    return {};
}
