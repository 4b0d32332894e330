/*
 * Formats each search hit for the results view and the companion view, and extends the plain-text
 * mirror that match colouring searches. ResultLine joins the number, a language-dependent
 * separator, the text and the surah label.
 */
#include "search/ResultLines.h"

#include "search/SearchCondition.h"

namespace {

// " ۔ ": blank, Urdu full stop, blank.
const QString NumberStop = QStringLiteral(u" \u06D4 ");
// "  آیہ ": the first letter is alef followed by a combining maddah.
const QString AyahWord = QStringLiteral(u"  \u0627\u0653\u06CC\u06C1 ");

QString SurahLabel(int language, const QString& surahId, const QString& surahName,
                   const QString& ayahNo) {
    const QString head = u' ' + surahId;
    // Every language but English and Urdu gets only the id and name. Urdu adds the ayah word and
    // number without a line break.
    switch (language) {
        case slEnglish:
            return head + QStringLiteral("  Surah  ") + surahName + QStringLiteral("  Ayah  ") +
                   ayahNo + u'\n';
        case slUrdu:
            return head + u' ' + surahName + AyahWord + ayahNo;
        default:
            return head + u' ' + surahName;
    }
}

}  // namespace

QString ResultLine(int language, int n, const QString& text, const QString& surahId,
                   const QString& surahName, const QString& ayahNo) {
    // For example, n = 3 outside Arabic begins "3-  ".
    const QString separator = language == slArabic ? NumberStop : QStringLiteral("-  ");
    return QString::number(n) + separator + text + SurahLabel(language, surahId, surahName, ayahNo);
}

QString CompanionLine(int n, const QString& text) {
    return QString::number(n) + NumberStop + text + u'\r';
}

void AppendMirrorLine(QString& mirror, const QString& line) {
    mirror += u' ';
    mirror += QString(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
