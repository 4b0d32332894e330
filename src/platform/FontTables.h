#pragma once

#include <QByteArray>
#include <QString>

// In-memory edits of OpenType (sfnt) font data. Both edits leave the data untouched when it
// is not a single font they can read.

// Turns every GPOS anchor tied to a contour point (anchor format 2) into a plain anchor at the
// same design coordinates (format 1). Returns the number of anchors changed, or -1 when the
// data is no readable font with a GPOS table.
int UseDesignAnchors(QByteArray& font);

// Replaces the name table with one that names the family `family` and keeps the style name
// (subfamily) of the original. Returns false when the data has no readable name table.
bool RenameFamily(QByteArray& font, const QString& family);
