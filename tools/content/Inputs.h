#pragma once

#include "Content.h"
#include "Options.h"

// Applies every optional source named in `options` to the npm content, then the credits
// and licences given on the command line. Returns notes for the summary: what was
// changed, dropped or folded, and why.
QStringList ApplyInputs(Content& content, const Options& options);
