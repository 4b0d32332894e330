#pragma once

#include <QString>

// Writes a decimal digit string in one of the two Arabic-script digit sets.
// Extended Arabic-Indic digits (U+06F0..U+06F9) serve Urdu and the Indo-Pak script,
// Arabic-Indic digits (U+0660..U+0669) the Uthmani script.
QString ToUrduDigits(const QString& digits);
QString ToArabicDigits(const QString& digits);
