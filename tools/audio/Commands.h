#pragma once

#include <QTextStream>

#include "CommandLine.h"

// "zirvan-audio list": the sets, what each holds, its size and its folder.
int ListSets(QTextStream& out);

// "zirvan-audio get": fetches a set; returns 0 when every file is there, 1 otherwise.
// Needs a running QCoreApplication.
int GetSet(const GetOptions& options, QTextStream& out, QTextStream& err);
