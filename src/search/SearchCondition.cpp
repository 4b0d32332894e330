/*
 * Turns the reader's search text into an SQL LIKE condition: trimmed, split on single blanks, one
 * quoted pattern per word.
 */
#include "search/SearchCondition.h"

#include "content/ContentQuery.h"

namespace {

bool IsBlankOrControl(QChar c) {
    // Any code unit up to U+0020 counts, so tabs and line breaks trim like blanks.
    return c.unicode() <= u' ';
}

QString FurtherWordTest(int language) {
    switch (language) {
        case slEnglish:
            return QStringLiteral(" AND LOWER(ET) LIKE '%");
        case slUrdu:
            return QStringLiteral(" AND UT LIKE '%");
        default:
            return QStringLiteral(" AND Ayah1Simple LIKE '%");
    }
}

}  // namespace

QString TrimSearchText(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && IsBlankOrControl(text[first])) {
        ++first;
    }
    while (end > first && IsBlankOrControl(text[end - 1])) {
        --end;
    }
    return text.mid(first, end - first);
}

QStringList SplitSearchWords(const QString& text) {
    // Two blanks in a row yield an empty word, which still gets its own LIKE test.
    return text.split(u' ', Qt::KeepEmptyParts);
}

QString SearchCondition(const QStringList& words, int language) {
    QString condition;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Only later words name a column. With words {a, b} in Urdu, the result is '%a%' AND UT
        // LIKE '%b%', each word as Quote returns it.
        condition += (i == 0 ? QStringLiteral("'%") : FurtherWordTest(language)) +
                     ContentQuery::Quote(words[i]) + QStringLiteral("%'");
    }
    return condition;
}
