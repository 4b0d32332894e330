#pragma once

#include <QString>

// Orders texts in Arabic script by the Urdu alphabet (آ ا ب پ ت ٹ ث ج چ ... ہ ھ ء ی ے),
// Arabic letter forms counted as their Urdu letters and marks ignored.
bool UrduLess(const QString& a, const QString& b);
