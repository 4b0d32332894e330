#pragma once

#include <QString>

// Nastaliq faces that Qt's text engine lays out and draws right.
//
// Qt answers HarfBuzz's question "where is contour point n of this glyph?" with FreeType's
// outline coordinates, in which y grows upwards, while it scales its HarfBuzz fonts so that y
// grows downwards. HarfBuzz asks that question for every GPOS anchor tied to a contour point
// (anchor format 2) as soon as the font has a pixel size, which Qt always sets. Nastaliq fonts
// tie many cursive joins to contour points, so under Qt those letters are mirrored about the
// baseline at the join and the rest of the word hangs off them. HarfBuzz alone (hb-view) sets
// no pixel size and uses the anchors' design coordinates.
//
// The cure is in the font data: the file is loaded, those anchors become plain anchors with
// the same design coordinates, and the result is registered under a family of its own. Qt's
// layout, hit testing, selection and painting then all use the right glyph positions.

// The family under which the corrected Noto Nastaliq Urdu is registered.
inline const QString NastaliqFamily = "Zirvan Nastaliq";

// Registers the font file `path`, with its contour-point anchors replaced, as `family`.
// Returns false, with the reason in `error`, when the file cannot be read or is no font.
bool RegisterWithDesignAnchors(const QString& path, const QString& family, QString* error);

// Registers Noto Nastaliq Urdu (its regular and bold files, found in the system's font
// folders) as NastaliqFamily, once per process. Returns false, with the reason in `error`,
// when no file could be registered; the caller then keeps a Naskh face.
bool RegisterNastaliqFont(QString* error);
