#pragma once

#include <QString>

// Letters with several Arabic-script forms and the one form the on-screen keyboard types
// for them: yeh, kaf, heh, teh marbuta, the alefs and the high hamza. The searchable text
// is written with the keyboard's letters, and the highlighting of search words admits
// every form of a letter typed, from this one table.

// The letter the keyboard types for `c`, or `c` itself.
char16_t KeyboardLetter(char16_t c);

// Every letter that the keyboard's `letter` stands for, `letter` first.
QString LetterForms(char16_t letter);

// The letters a yeh tooth is written with; a tooth that carries a hamza mark (one of
// YehHamzaMarks among the marks after it) is searched as yeh with hamza, U+0626.
extern const QString YehTeeth;
extern const QString YehHamzaMarks;
