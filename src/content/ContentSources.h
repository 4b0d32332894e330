#pragma once

#include <QString>

class ContentQuery;

// What the content says of its sources: its t_source table holds one row for each
// source it was built from, by slot ("UT1", "indopak", "tafseer", ...).

// The caption of the source in `slot`; empty when the content has no such source (or
// describes none of its sources).
QString SourceCaption(ContentQuery& query, const QString& slot);

// The first line of the splash: the Quran with the commentary the content holds, or
// with its translations.
QString ContentTitle(ContentQuery& query);
