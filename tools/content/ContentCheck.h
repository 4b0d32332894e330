#pragma once

#include "QuranMeta.h"
#include "Sqlite.h"

// Checks the written database against the rules the reader relies on and against the
// structure lists: row counts, key order, every surah, ruku and para boundary, the ruku
// and para numbering, the ornate numbers, the unmarked search text, Nazool, AboutID,
// and no single quote in a text that the reader joins into a statement.
// Throws BuildError listing what is wrong.
void CheckContent(const SqliteFile& file, const QuranMeta& meta);
