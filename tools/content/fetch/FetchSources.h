#pragma once

#include "Downloader.h"
#include "SourceManifest.h"

// True when every file of `source` is in `dir` under its own name.
bool SourceReady(const Source& source, const QString& dir);

// Fetches into `dir` every file of `sources` that is not there yet. Says one line per file
// fetched and one line per source that cannot be had, with the reason (a single line
// naming them all when no host answered at all). Returns the number of sources that are
// not complete.
// `status`, when given, receives the downloader's status lines (Downloader::SetStatus).
int FetchSources(const std::vector<Source>& sources, const QString& dir,
                 const FetchSettings& settings, const std::function<void(const QString&)>& say,
                 const std::function<void(const QString&)>& status = {});

// The content builder's arguments of the complete sources, "{dir}" replaced by `dir`.
QStringList BuildArguments(const std::vector<Source>& sources, const QString& dir);
