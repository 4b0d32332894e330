#include "search/MatchPatterns.h"

#include "search/KeyboardLetters.h"

const QString MarkClass = QStringLiteral(
    u"[\u0651|\u064E|\u0650|\u064B|\u064D|\u064F|\u064C|\u0670|\u0656|\u06E1|\u0657|\u0653|"
    u"\u06E4|\u06E1|\u06E3|\u06ED|\u06E2|\u06E4|\u06E7|\u06DF|\u0654|\u0655|\u06DC|\u0653|"
    u"\u06E5|\u06E8|\u0640|\u065F|\u0652]*");

namespace {

// Characters with a meaning of their own in the pattern syntax outside a class.
bool IsSyntaxCharacter(QChar c) {
    return QStringView(u"\\^$.|?*+()[]{}").contains(c);
}

// One character of a word as it stands in a pattern: a syntax character escaped.
QString PatternCharacter(QChar c) {
    return IsSyntaxCharacter(c) ? QString(u'\\') + c : QString(c);
}

// The marks after a yeh tooth hold a hamza mark, or they do not.
QString HamzaAhead(bool present) {
    return (present ? QStringLiteral("(?=") : QStringLiteral("(?!")) + MarkClass + u'[' +
           YehHamzaMarks + QStringLiteral("])");
}

// A typed letter matches every form the search takes as that letter: yeh with hamza also
// a tooth carrying a hamza mark, and yeh a tooth only without one.
QString ArabicLetterPattern(QChar c) {
    if (c == u'\u0626') {
        return QStringLiteral("(?:\u0626|[") + YehTeeth + u']' + HamzaAhead(true) + u')';
    }
    const QString forms = LetterForms(c.unicode());
    if (forms.size() == 1) {
        return PatternCharacter(c);
    }
    return u'[' + forms + u']' + (YehTeeth.contains(c) ? HamzaAhead(false) : QString());
}

}  // namespace

// A character outside the basic plane keeps its two code units together, so the pattern
// stays valid UTF-16.
QString ArabicWordPattern(const QString& word) {
    QString pattern;
    for (qsizetype i = 0; i < word.size(); ++i) {
        pattern += ArabicLetterPattern(word[i]);
        if (word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate()) {
            pattern += word[++i];
        }
        pattern += MarkClass;
    }
    return pattern;
}

QString PlainWordPattern(const QString& word) {
    QString pattern;
    for (QChar c : word) {
        pattern += PatternCharacter(c);
    }
    return pattern;
}

QRegularExpression ArabicWordExpression(const QString& word) {
    return QRegularExpression(ArabicWordPattern(word),
                              QRegularExpression::DotMatchesEverythingOption);
}

QRegularExpression PlainWordExpression(const QString& word) {
    return QRegularExpression(PlainWordPattern(word), QRegularExpression::CaseInsensitiveOption);
}

QList<MatchRange> FindMatches(const QRegularExpression& expression, const QString& mirror) {
    QList<MatchRange> ranges;
    if (!expression.isValid()) {
        return ranges;
    }
    qsizetype from = 0;
    while (from <= mirror.size()) {
        const QRegularExpressionMatch match = expression.match(mirror, from);
        if (!match.hasMatch()) {
            break;
        }
        const int start = int(match.capturedStart()) - 1;
        const int length = int(match.capturedLength());
        if (length > 0 && start >= 0) {
            ranges.append({start, length});
        }
        from = match.capturedEnd() + (length == 0 ? 1 : 0);
    }
    return ranges;
}
