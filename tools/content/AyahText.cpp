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
        case u'\u066E':  // dotless beh, the Indo-Pak tooth of a yeh
            return u'\u06CC';
        case u'\u0643':  // kaf
        case u'\u06AA':  // swash kaf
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
        case u'\u0674':  // high hamza
            return u'\u0621';
        default:
            return c;
    }
}

bool IsPresentationForm(QChar c) {
    const QChar::Decomposition tag = c.decompositionTag();
    return tag == QChar::Initial || tag == QChar::Medial || tag == QChar::Final ||
           tag == QChar::Isolated;
}

// A yeh tooth carrying a hamza mark (the Indo-Pak spelling of yeh with hamza).
bool ToothWithHamza(const QString& text, qsizetype at) {
    const char16_t c = text[at].unicode();
    if (c != u'\u066E' && c != u'\u064A' && c != u'\u06CC') {
        return false;
    }
    for (qsizetype i = at + 1; i < text.size() && IsRemovedMark(text[i].unicode()); ++i) {
        if (text[i] == u'\u0654' || text[i] == u'\u0655') {
            return true;
        }
    }
    return false;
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
    const QString folded = text.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(folded.size());
    bool blank = false;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar c = folded[i];
        if (IsRemovedMark(c.unicode()) || c.category() == QChar::Other_Format) {
            continue;
        }
        if (c.isSpace()) {
            blank = !out.isEmpty();
            continue;
        }
        if (blank) {
            out += u' ';
            blank = false;
        }
        if (ToothWithHamza(folded, i)) {
            out += QChar(u'\u0626');
        } else if (IsPresentationForm(c)) {
            for (QChar k : QString(c).normalized(QString::NormalizationForm_KC)) {
                out += QChar(KeyboardLetter(k.unicode()));
            }
        } else {
            out += QChar(KeyboardLetter(c.unicode()));
        }
    }
    return out;
}
