#pragma once

#include "Content.h"

// The translation columns of t_ayah that a Tanzil XML translation can fill.
enum class TranslationSlot { UT1, UT, ET, ET1 };

// Reads a Tanzil XML translation (<quran><sura index><aya index text/>) into the
// column of `slot`, with Arabic presentation forms folded (NFKC) so that search finds
// them. The caption ("Urdu - Ahmed Ali") and the credit come from the file's header
// comment. Every ayah must be given once. Returns the number of folded characters.
int ApplyTanzilTranslation(Content& content, TranslationSlot slot, const QString& path);

// NFKC applied to Arabic presentation forms (U+FB50..U+FDFF, U+FE70..U+FEFF) only.
QString FoldPresentationForms(const QString& text, int* folded);
