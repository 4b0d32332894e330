#pragma once

#include <QString>
#include <QStringList>

// The texts a search runs over: the keyboard's SearchLang.
enum SearchLanguage { slArabic = 0, slEnglish = 1, slUrdu = 2 };

// The typed text without leading and trailing blanks and control characters.
QString TrimSearchText(const QString& text);

// The most words one search takes: every further word deepens the statement's expression,
// and the database refuses expressions deeper than 1000 levels, which a search of about 495
// words reaches. A longer search is refused as a whole rather than cut short, so that every
// result holds every word typed.
constexpr qsizetype MaxSearchWords = 400;

// The words of the text in typed order, split at every blank: two blanks in a row give
// an empty word.
QStringList SplitSearchWords(const QString& text);

// The condition that follows the column test of the search statements: the first word
// as "'%word%'", each further word as " AND <column> LIKE '%word%'" with the column of
// the language. Single quotes are doubled so that a word cannot end its literal; "%" and
// "_" keep acting as wildcards.
QString SearchCondition(const QStringList& words, int language);
