#pragma once

#include <QString>

// The statements of a search, by SearchLanguage.

// The count of the matching ayahs; the condition follows directly.
QString CountStatement(int language);

// One page of results: the ten matching keys just after (comparison ">id", order "ASC")
// or just before (comparison "<id", order "DESC") the page edge, found by a key range
// rather than by skipping rows, and returned in ascending key order. `companion` is the
// selected companion column with its trailing comma, or empty.
QString PageStatement(int language, const QString& companion, const QString& condition,
                      const QString& comparison, const QString& order);
