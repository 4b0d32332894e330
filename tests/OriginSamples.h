#pragma once

#include <QDir>
#include <QString>

// The samples of the content's origins beside the checkout (../shared/content-origins),
// or empty when they are not there.
inline QString OriginSamples() {
    for (const QString& dir : {QString(ZIRVAN_SOURCE_DIR "/../shared/content-origins/samples"),
                               QString("/work/shared/content-origins/samples")}) {
        if (QDir(dir).exists()) {
            return dir;
        }
    }
    return QString();
}
