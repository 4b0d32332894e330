#pragma once

#include <QString>

// The content built from the npm packages, as the reader's tests use it: a copy whose
// sources also name an Indo-Pak text. Its Ayah1 column already has the Indo-Pak
// column's form (numbers in Extended Arabic-Indic digits), so the reader's Indo-Pak
// script is tested on it. Tests of the content exactly as built open ZIRVAN_CONTENT_DB.
QString TestContentPath();

// The full content, where scripts/build-full-content has built it (tests over it skip
// without it).
inline QString FullContentPath() {
    return QStringLiteral(ZIRVAN_BINARY_DIR "/content/zirvan-full.db");
}
