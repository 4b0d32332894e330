/*
 * Replaces ASCII digits with the matching digits of another digit set; all other characters pass
 * through unchanged.
 */
#include "views/Functions.h"

namespace {

QString MapDigits(const QString& digits, char16_t zero) {
    QString out = digits;
    for (QChar& c : out) {
        if (c >= u'0' && c <= u'9') {
            // The ten target digits are taken as consecutive code points starting at `zero`, so
            // '7' becomes zero + 7.
            c = QChar(char16_t(zero + (c.unicode() - u'0')));
        }
    }
    return out;
}

}  // namespace

QString ToUrduDigits(const QString& digits) {
    return MapDigits(digits, u'\u06F0');
}

QString ToArabicDigits(const QString& digits) {
    return MapDigits(digits, u'\u0660');
}
