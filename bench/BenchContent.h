#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <cstdio>

// What every benchmark starts from: the offscreen platform unless another one is asked for,
// and the full sample content (scripts/build-full-content) when it has been built, the
// content of every build otherwise.

inline void UseOffscreenUnlessAsked() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

inline QString BenchContentPath() {
    const QString full = QStringLiteral(ZIRVAN_FULL_CONTENT_DB);
    const QString path = QFileInfo::exists(full) ? full : QStringLiteral(ZIRVAN_CONTENT_DB);
    std::printf("content: %s\n", qPrintable(path));
    return path;
}

inline bool IsFullContent(const QString& path) {
    return path == QStringLiteral(ZIRVAN_FULL_CONTENT_DB);
}
