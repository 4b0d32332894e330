#pragma once

#include <QString>

// The lines of a page of search results, by SearchLanguage. n is the running result
// number; the surah and ayah numbers are shown as the database gives them.

// The line of the results view: number, searched text and surah label. An English line
// carries a line break of its own at its end.
QString ResultLine(int language, int n, const QString& text, const QString& surahId,
                   const QString& surahName, const QString& ayahNo);

// The line of the companion view, ended by a carriage return.
QString CompanionLine(int n, const QString& text);

// Appends a line of the results view to its plain-text mirror: one blank, then the line.
// The results view holds each line as a paragraph, and every paragraph break counts as
// one character; the blank before each line stands in for the break before it, and a
// CR LF pair inside a line, which the view turns into one break, is kept as one LF. So
// the view's character at 0-based offset k is the mirror's character at 1-based
// position k + 2.
void AppendMirrorLine(QString& mirror, const QString& line);
