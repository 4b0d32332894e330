#pragma once

#include <QString>
#include <QStringList>

#include "platform/DataPaths.h"

// Face names of the text views. They are logical names: RegisterFonts makes each
// resolve to the program's own font file or, without it, to an installed font.
inline const QString FaceIndoPak = QStringLiteral("qalamrez");
inline const QString FaceUthmani = QStringLiteral("me_quran");
inline const QString FaceNastaleeq = QStringLiteral("Darvel Nastaleeq");
inline const QString FaceLatin = QStringLiteral("Tahoma");
inline const QString FaceNaskh = QStringLiteral("Nafees Naskh");

// Registers, for the program's lifetime, each face's font file found in the first of `folders`
// that holds it (the current folder, then the data folder); a face without its file is
// substituted by an installed font. RemoveFonts undoes both.
void RegisterFonts(const QStringList& folders = DataFolders());
void RemoveFonts();
