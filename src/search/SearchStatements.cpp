/*
 * Builds the SQL of a search: a count statement and a page statement, each ending in a column LIKE
 * test that the caller's condition follows directly. The language picks the column; English is
 * compared through LOWER, and Arabic is matched on Ayah1Simple but shown from Ayah1.
 */
#include "search/SearchStatements.h"

#include "search/SearchCondition.h"

QString CountStatement(int language) {
    switch (language) {
        case slEnglish:
            return QStringLiteral("SELECT COUNT(*) AS AyahCount FROM t_ayah WHERE LOWER(ET) LIKE ");
        case slUrdu:
            return QStringLiteral("SELECT COUNT(*) AS AyahCount FROM t_ayah WHERE UT LIKE ");
        default:
            return QStringLiteral(
                "SELECT COUNT(*) AS AyahCount FROM t_ayah WHERE Ayah1Simple LIKE ");
    }
}

namespace {

// The trailing comma lets the companion column, or nothing, come directly before t_ayah.SurahID.
QString PageHead(int language) {
    switch (language) {
        case slEnglish:
            return QStringLiteral("SELECT t_ayah.AyahID, t_ayah.AyahNo, t_ayah.ET,");
        case slUrdu:
            return QStringLiteral("SELECT t_ayah.AyahID, t_ayah.AyahNo, t_ayah.UT,");
        default:
            return QStringLiteral("SELECT t_ayah.AyahID, t_ayah.AyahNo, t_ayah.Ayah1,");
    }
}

// Same column as CountStatement, so the page and the count agree; the leading blank separates it
// from the comparison, as in "AyahID >0 AND".
QString ColumnTest(int language) {
    switch (language) {
        case slEnglish:
            return QStringLiteral("\t AND LOWER(t_ayah.ET) LIKE ");
        case slUrdu:
            return QStringLiteral(" AND t_ayah.UT LIKE ");
        default:
            return QStringLiteral("\tAND t_ayah.Ayah1Simple LIKE ");
    }
}

}  // namespace

QString PageStatement(int language, const QString& companion, const QString& condition,
                      const QString& comparison, const QString& order) {
    const QString surahName =
        language == slEnglish ? QStringLiteral("SurahNameE") : QStringLiteral("SurahNameU");
    // The inner LIMIT takes the ten keys nearest the edge in `order`; the outer ORDER BY puts a
    // DESC page back in ascending order.
    return PageHead(language) + companion + QStringLiteral("t_ayah.SurahID, t_surah.") + surahName +
           QStringLiteral(
               " FROM t_surah INNER JOIN\tt_ayah ON t_surah.SurahID=t_ayah.SurahID "
               "WHERE t_ayah.AyahID IN\t(SELECT AyahID FROM t_ayah WHERE AyahID ") +
           comparison + ColumnTest(language) + condition + QStringLiteral(" ORDER BY AyahID ") +
           order +
           QStringLiteral(" LIMIT 10 ) ORDER BY t_ayah.AyahID, t_ayah.SurahID, t_ayah.AyahNo");
}
