#pragma once

#include <QString>
#include <QtGlobal>

// Why the file at `path` cannot serve the reader, or "" when it can: it must decode with
// libmpg123 and last at least `minimumMs`.
QString Mp3Problem(const QString& path, qint64 minimumMs);
