#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One file of a source: where it is kept under the sources folder, the URLs it is fetched
// from (in order: the first that gives a file passing its check wins) and its check.
struct SourceFile {
    QString path;  // relative to the sources folder
    QStringList urls;
    QString sha256;  // lower-case hex of a byte-identical copy, or empty
    QString check;   // the builder's reading of the file (OriginCheck.h), or empty
    int surah = 0;   // the surah of a per-surah file
};

// One part of the full content, usable only when all its files are there.
struct Source {
    QString id;
    QString name;
    std::vector<SourceFile> files;
    QStringList buildArgs;  // the content builder's arguments, "{dir}" the sources folder
};

// Reads a manifest {"sources": [{"id", "name", "files": [{"path", "urls", "sha256"?,
// "check"?, "surahs"?}], "build": [...]}]}. A file with "surahs": N stands for N files,
// "{n}" in its path and URLs replaced by 1 … N. `name` names the manifest in messages.
// Throws BuildError on a malformed manifest: a file without URLs or a check, a path
// leaving the folder, an unknown check.
std::vector<Source> ReadSourceManifest(const QByteArray& json, const QString& name);
