/*
 * Formats and checks the ornate number that ends each stored ayah, and derives the searchable
 * simple text. The simple text is NFC-normalised and stripped of marks, tatweel and format
 * characters. Runs of blanks collapse to one, and letters go through KeyboardLetter. A yeh tooth
 * that carries a hamza mark becomes U+0626, and presentation forms are decomposed first.
 */
#include "AyahText.h"

#include "search/KeyboardLetters.h"
#include "views/Functions.h"

#include <QList>

namespace {

QString OrnateNumber(int ayahNo, DigitSet digits) {
    const QString n = QString::number(ayahNo);
    // ArabicIndic selects ToArabicDigits; the other digit set selects ToUrduDigits.
    return QChar(0xFD3F) + (digits == DigitSet::ArabicIndic ? ToArabicDigits(n) : ToUrduDigits(n)) +
           QChar(0xFD3E);
}

bool IsPresentationForm(QChar c) {
    // Only these four positional tags count; a letter with no such tag goes straight to
    // KeyboardLetter.
    const QChar::Decomposition tag = c.decompositionTag();
    return tag == QChar::Initial || tag == QChar::Medial || tag == QChar::Final ||
           tag == QChar::Isolated;
}

// A yeh tooth carrying a hamza mark (the Indo-Pak spelling of yeh with hamza).
bool ToothWithHamza(const QString& text, qsizetype at) {
    if (!YehTeeth.contains(text[at])) {
        return false;
    }
    // The scan looks only at the removable marks that directly follow. The first kept character
    // ends it without a match.
    for (qsizetype i = at + 1; i < text.size() && IsRemovedMark(text[i].unicode()); ++i) {
        if (YehHamzaMarks.contains(text[i])) {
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
    // Besides category Mn, this covers tatweel U+0640 and the two ranges of annotation signs.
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
            // A blank is only remembered after some output, so leading blanks are dropped. A space
            // is only written before the next kept character, so trailing blanks vanish too.
            blank = !out.isEmpty();
            continue;
        }
        if (blank) {
            out += u' ';
            blank = false;
        }
        // The test looks ahead from the tooth. The hamza mark after it is skipped on its own turn
        // by the first test.
        if (ToothWithHamza(folded, i)) {
            out += QChar(u'\u0626');
        } else if (IsPresentationForm(c)) {
            // NFKC turns a positional form into its base letter or letters, for example a
            // ligature. Each of them is then mapped.
            for (QChar k : QString(c).normalized(QString::NormalizationForm_KC)) {
                out += QChar(KeyboardLetter(k.unicode()));
            }
        } else {
            out += QChar(KeyboardLetter(c.unicode()));
        }
    }
    return out;
}
