/*
 * Opens the reader's content, which is either a SQLite file or a program with the content
 * appended. For each of the 114 surahs it reads the text length of every ayah and the marker where
 * the last ayah starts. Content holding an unknown surah, or a surah without ayahs, is refused.
 */
#include "SurahFacts.h"

#include <QFile>

#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"

namespace {

constexpr int SurahCount = 114;

bool IsDatabaseFile(const QString& path) {
    QFile file(path);
    // Compares the first 16 bytes with the SQLite header string and its trailing NUL. A shorter
    // file reads fewer bytes and is treated as a program with appended content.
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

}  // namespace

void OpenContent(ContentDatabase& database, const QString& path) {
    if (IsDatabaseFile(path)) {
        database.OpenFile(path);
    } else {
        database.OpenAppended(path);
    }
}

std::vector<SurahFacts> ReadSurahFacts(ContentDatabase& database, const QString& markerColumn) {
    ContentQuery query(database);
    // markerColumn is inserted into the statement as text, so it must be a column name of t_ayah.
    query.SetSQL(QStringLiteral("SELECT SurahID, length(Ayah), %1 FROM t_ayah "
                                "ORDER BY SurahID, AyahNo")
                     .arg(markerColumn));
    query.Open();
    std::vector<SurahFacts> surahs(SurahCount);
    for (; !query.Eof(); query.Next()) {
        const int surah = query.Fields(1).AsInteger();
        if (surah < 1 || surah > SurahCount) {
            throw ContentError("the content holds an ayah of an unknown surah");
        }
        SurahFacts& facts = surahs[surah - 1];
        facts.ayahTextLengths.push_back(query.Fields(2).AsInteger());
        // Rows are ordered by AyahNo, so the last row of each surah leaves the marker of its last
        // ayah.
        facts.lastMarkerMs = query.Fields(3).AsInteger();
    }
    query.Close();
    for (const SurahFacts& facts : surahs) {
        // Every one of the 114 slots must have received at least one row.
        if (facts.ayahTextLengths.empty()) {
            throw ContentError("the content lacks the ayahs of a surah");
        }
    }
    return surahs;
}
