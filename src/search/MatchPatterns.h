#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

// Patterns of the search words for colouring their matches in a page of results.
//
// The Arabic text on screen carries vowel signs and Quranic annotation signs while the
// reader types bare letters, so every character of an Arabic word is followed by a class
// that admits any run of those marks.

// "[" + 29 marks separated by "|" + "]*": 60 UTF-16 code units.
extern const QString MarkClass;

// Each character of the word followed by MarkClass: a syntax character escaped, a letter
// with several Arabic-script forms as the class of its forms (KeyboardLetters.h).
QString ArabicWordPattern(const QString& word);

// The word with its syntax characters escaped; letters stay as they are.
QString PlainWordPattern(const QString& word);

// Arabic: case significant, the dot matches line breaks.
QRegularExpression ArabicWordExpression(const QString& word);

// Urdu and English: letter case ignored.
QRegularExpression PlainWordExpression(const QString& word);

// A coloured range of the results view: 0-based offset and length in UTF-16 code units.
struct MatchRange {
    int start;
    int length;
    bool operator==(const MatchRange&) const = default;
};

// All matches of the expression in the page mirror, as ranges of the results view.
// The mirror holds every view line preceded by one blank, so mirror offset q (0-based)
// is view offset q - 1. The search steps past a match, or one character on after an
// empty one. Empty matches colour nothing and are left out, as is a match that begins
// at the mirror's leading blank, which has no place in the view.
QList<MatchRange> FindMatches(const QRegularExpression& expression, const QString& mirror);
