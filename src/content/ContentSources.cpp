/*
 * Reads one source's caption from t_source through the caller's query, turning a failing statement
 * into an empty caption, and builds the splash title from the "tafseer" caption.
 */
#include "content/ContentSources.h"

#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"

QString SourceCaption(ContentQuery& query, const QString& slot) {
    query.SetSQL(QStringLiteral("SELECT Caption FROM t_source WHERE Slot = '") +
                 ContentQuery::Quote(slot) + QStringLiteral("'"));
    try {
        query.Open();
    } catch (const ContentError&) {
        return {};  // content without a source table
    }
    const QString caption = query.FieldByName(QStringLiteral("Caption")).AsString();
    query.Close();
    return caption;
}

QString ContentTitle(ContentQuery& query) {
    const QString commentary = SourceCaption(query, QStringLiteral("tafseer"));
    // An empty caption gives "Quran Karim with translations".
    return QStringLiteral("Quran Karim with ") +
           (commentary.isEmpty() ? QStringLiteral("translations") : commentary);
}
