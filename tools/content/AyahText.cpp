#include "AyahText.h"

#include "views/Functions.h"

#include <QList>

namespace {

QString OrnateNumber(int ayahNo, DigitSet digits) {
    const QString n = QString::number(ayahNo);
    return QChar(0xFD3F) + (digits == DigitSet::ArabicIndic ? ToArabicDigits(n) : ToUrduDigits(n)) +
           QChar(0xFD3E);
}

// The letter the keyboard types for an Arabic-script variant, or the letter itself.
char16_t KeyboardLetter(char16_t c) {
    switch (c) {
        case u'\u064A':  // yeh
        case u'\u0649':  // alef maksura
            return u'\u06CC';
        case u'\u0643':  // kaf
            return u'\u06A9';
        case u'\u0647':  // heh
            return u'\u06C1';
        case u'\u0629':  // teh marbuta
            return u'\u06C3';
        case u'\u0671':  // alef wasla
        case u'\u0622':  // alef with madda above
        case u'\u0623':  // alef with hamza above
        case u'\u0625':  // alef with hamza below
            return u'\u0627';
        default:
            return c;
    }
}

}  // namespace

QString NumberedAyah(const QString& text, int ayahNo, DigitSet digits) {
    return text + u' ' + OrnateNumber(ayahNo, digits);
}

bool EndsWithNumber(const QString& text, int ayahNo, DigitSet digits) {
    return text.endsWith(u' ' + OrnateNumber(ayahNo, digits));
}

bool IsRemovedMark(char32_t c) {
    return QChar::category(c) == QChar::Mark_NonSpacing || c == 0x0640 ||
           (c >= 0x0610 && c <= 0x061A) || (c >= 0x06D6 && c <= 0x06ED);
}

QString SimpleAyah(const QString& text) {
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (const char32_t c : text.toUcs4()) {
        if (IsRemovedMark(c) || QChar::category(c) == QChar::Other_Format) {
            continue;
        }
        if (QChar::isSpace(c)) {
            blank = !out.isEmpty();
            continue;
        }
        if (blank) {
            out += u' ';
            blank = false;
        }
        if (QChar::requiresSurrogates(c)) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(KeyboardLetter(char16_t(c)));
        }
    }
    return out;
}
