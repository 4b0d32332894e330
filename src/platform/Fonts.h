#pragma once

#include <QString>

// Face names of the text views. They are logical names: RegisterFonts makes each
// resolve to the program's own font file or, without it, to an installed font.
inline const QString FaceIndoPak = QStringLiteral("qalamrez");
inline const QString FaceUthmani = QStringLiteral("me_quran");
inline const QString FaceNastaleeq = QStringLiteral("Darvel Nastaleeq");
inline const QString FaceLatin = QStringLiteral("Tahoma");
inline const QString FaceNaskh = QStringLiteral("Nafees Naskh");

// Registers the font files that stand in `folder` (the executable's folder when
// empty) for the program's lifetime; a face without its file is substituted by an
// installed font. RemoveFonts undoes both.
void RegisterFonts(const QString& folder = {});
void RemoveFonts();
