/*
 * Parses the TypeScript list file of quran-meta by text search rather than a full parser. ListBody
 * locates an exported array by bracket matching. AyahList reads the framed, ascending juz and ruku
 * starts, and SurahList pulls 114 surah tuples with a regular expression. Each list is checked
 * against the 6236-ayah total, and errors point at the line where the list's body opens.
 */
#include "QuranMeta.h"

#include "BuildError.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The total ayah count. The frame of AyahList and the sum check of SurahList both rely on it, and
// 6237 is one past it.
constexpr int kAyahCount = 6236;

// The 1-based line of offset `at`, found by counting the newlines before it.
int LineOf(const QString& text, qsizetype at) {
    return int(QStringView(text).left(at).count(u'\n')) + 1;
}

// The body between the brackets of "export const NAME ... = [ ... ]".
QStringView ListBody(const QString& text, const QString& name, const QString& file,
                     qsizetype* bodyAt) {
    const qsizetype declared = text.indexOf("export const " + name);
    if (declared < 0) {
        FailInput(file, 0, "no list " + name);
    }
    // Searched only after the declaration, so an earlier "= [" elsewhere in the file is not taken.
    const qsizetype open = text.indexOf("= [", declared);
    if (open < 0) {
        FailInput(file, LineOf(text, declared), "list " + name + " has no body");
    }
    int depth = 0;
    // The scan starts at the opening '['. Depth counts nested brackets, and the body ends at the
    // ']' that returns depth to 0. For "= [[1,2],[3]]" the body is "[1,2],[3]". Brackets inside
    // strings are counted too.
    for (qsizetype i = open + 2; i < text.size(); ++i) {
        if (text[i] == u'[') {
            ++depth;
        } else if (text[i] == u']' && --depth == 0) {
            *bodyAt = open + 3;
            return QStringView(text).mid(open + 3, i - open - 3);
        }
    }
    FailInput(file, LineOf(text, open), "list " + name + " is not closed");
}

// A list of running ayah numbers framed by 0 and 6237, returned without the frame.
std::vector<int> AyahList(const QString& text, const QString& name, const QString& file) {
    qsizetype at = 0;
    const QStringView body = ListBody(text, name, file, &at);
    std::vector<int> values;
    // Empty items are skipped, so a trailing comma before ']' is allowed.
    for (QStringView item : body.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = item.trimmed().toInt(&ok);
        if (!ok) {
            FailInput(file, LineOf(text, at),
                      name + ": not a number: " + item.trimmed().toString());
        }
        values.push_back(v);
    }
    // At least one start must lie between the frame values 0 and 6237.
    if (values.size() < 3 || values.front() != 0 || values.back() != kAyahCount + 1) {
        FailInput(file, LineOf(text, at), name + " is not framed by 0 and 6237");
    }
    values.erase(values.begin());
    values.pop_back();
    for (size_t i = 0; i < values.size(); ++i) {
        // The remaining values must be at least 1 and strictly ascending. An equal neighbour fails
        // as well.
        if (values[i] < 1 || (i > 0 && values[i] <= values[i - 1])) {
            FailInput(file, LineOf(text, at),
                      name + " is not ascending at entry " + QString::number(i + 1));
        }
    }
    return values;
}

std::vector<MetaSurah> SurahList(const QString& text, const QString& file) {
    qsizetype at = 0;
    const QString body = ListBody(text, "SurahList", file, &at).toString();
    static const QRegularExpression entry(
        R"re(\[\s*(-?\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*"([^"]*)"\s*,\s*(true|false)\s*\])re");
    std::vector<MetaSurah> surahs;
    for (const QRegularExpressionMatch& m : entry.globalMatch(body)) {
        const int first = m.captured(1).toInt();
        if (first < 1 || first > kAyahCount) {
            // This relies on the placeholder and sentinel lying outside 1 to 6236. Any real entry
            // with such a first ayah would be dropped silently, and the count check would then
            // fail.
            continue;  // the leading placeholder and the closing sentinel
        }
        surahs.push_back({first, m.captured(2).toInt(), m.captured(4).toInt(),
                          m.captured(6) == "true", m.captured(5)});
    }
    if (surahs.size() != 114) {
        FailInput(file, LineOf(text, at),
                  QString("SurahList holds %1 surahs, not 114").arg(surahs.size()));
    }
    int next = 1;
    for (size_t i = 0; i < surahs.size(); ++i) {
        // Each surah must begin right after the previous one and hold at least one ayah. For
        // example, surah 1 has 7 ayahs, so surah 2 must start at 8.
        if (surahs[i].firstAyahID != next || surahs[i].ayahCount < 1) {
            FailInput(file, LineOf(text, at),
                      QString("SurahList: surah %1 does not follow surah %2").arg(i + 1).arg(i));
        }
        next += surahs[i].ayahCount;
    }
    if (next != kAyahCount + 1) {
        FailInput(file, LineOf(text, at), "SurahList does not add up to 6236 ayahs");
    }
    return surahs;
}

}  // namespace

QuranMeta ParseQuranMeta(const QString& text, const QString& file) {
    QuranMeta meta;
    meta.surahs = SurahList(text, file);
    meta.juzStarts = AyahList(text, "JuzList", file);
    meta.rukuStarts = AyahList(text, "RukuList", file);
    // Only the juz count is fixed here. The number of ruku starts is left to the frame and
    // ascending checks.
    if (meta.juzStarts.size() != 30) {
        FailInput(file, 0, QString("JuzList holds %1 paras, not 30").arg(meta.juzStarts.size()));
    }
    return meta;
}

QuranMeta ReadQuranMeta(const QString& packageDir) {
    const QString path = packageDir + "/src/lists/HafsLists.ts";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FailInput(path, 0, "cannot read: " + file.errorString());
    }
    return ParseQuranMeta(QString::fromUtf8(file.readAll()), path);
}
