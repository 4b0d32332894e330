#pragma once

#include "Content.h"
#include "QuranMeta.h"

#include <utility>
#include <vector>

using TableRows = std::vector<std::pair<QString, int>>;

// Writes `content` to a temporary file beside `outPath`, checks it (CheckContent),
// vacuums it and only then renames it to `outPath`. On any failure the temporary file is
// removed, `outPath` is left as it was, and BuildError is raised.
// Returns the number of rows of every table.
TableRows BuildDatabase(const Content& content, const QuranMeta& meta, const QString& outPath);
