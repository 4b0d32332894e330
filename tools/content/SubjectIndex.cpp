/*
 * Turns a JSON subject index into Urdu topic drafts. Each entry names a subcategory, a surah by
 * its Arabic name, and a quote whose ayah numbers appear as "(n)". SurahByName resolves the name
 * by comparing folded forms, first against each surah's stored name and then against a table of
 * second names. ReadSubjectIndex maps each cited number to an ayah index through AyahKeys and
 * collects the indexes per subcategory in a map of sets. Any bad entry stops the whole read and is
 * reported with its 1-based entry number.
 */
#include "SubjectIndex.h"

#include "AyahKeys.h"
#include "AyahText.h"
#include "BuildError.h"
#include "Credits.h"
#include "JsonInput.h"

#include <QMap>
#include <QRegularExpression>

namespace {

// Second names of surahs, as indexes and commentaries also call them.
const struct {
    const char16_t* name;
    // Two names may give the same surah, as 111 does here.
    int surah;
} kSecondNames[] = {
    {u"براءة", 9},   {u"بني إسرائيل", 17}, {u"المؤمن", 40}, {u"حم السجدة", 41},
    {u"القتال", 47}, {u"الدهر", 76},       {u"اقرأ", 96},   {u"الإخلاص", 112},
    {u"تبارك", 67},  {u"عم", 78},          {u"المسد", 111}, {u"اللهب", 111},
};

// The name without marks, blanks and a leading "سورة", teh marbuta spelt as heh.
QString Folded(const QString& name) {
    QString s = SimpleAyah(name).replace(u'\u06C3', u'\u06C1');
    // The prefix is tested after the replacement, so it is written with heh; mid(5) drops its four
    // letters and the following blank.
    if (s.startsWith(u"سورہ ")) {
        s = s.mid(5);
    }
    // Every blank is removed, so names written with and without word breaks compare equal.
    return s.remove(u' ');
}

}  // namespace

int SurahByName(const Content& content, const QString& name) {
    // The input and each candidate pass through the same folding, so they are compared in one
    // form.
    const QString want = Folded(name);
    // Stored names are tried before the second-name table, so a stored name wins when both match.
    for (const SurahRow& s : content.surahs) {
        if (Folded(s.SurahNameU) == want) {
            return s.SurahID;
        }
    }
    for (const auto& second : kSecondNames) {
        if (Folded(QString::fromUtf16(second.name)) == want) {
            return second.surah;
        }
    }
    // 0 is not a surah number, so callers read it as "unknown".
    return 0;
}

std::vector<TopicDraft> ReadSubjectIndex(const Content& content, const QString& path,
                                         SubjectIndexReport* report) {
    const nlohmann::json doc = ReadJsonDocument(path);
    if (!doc.is_array() || doc.empty()) {
        FailInput(path, 0, "expected a JSON array of {category, subcategory, surah, verse}");
    }
    // Captures only digits inside parentheses. For a quote "… (5) … (6)" both 5 and 6 are cited
    // under the entry's surah, and bare numbers are ignored.
    static const QRegularExpression number(R"(\((\d+)\))");
    const AyahKeys keys(content);
    QMap<QString, std::set<int>> topics;
    int entry = 0;
    for (const nlohmann::json& e : doc) {
        const QString where = QString(" (entry %1)").arg(++entry);
        QString subcategory, surahName, verse;
        try {
            subcategory = SimpleAyah(JsonText(e, "subcategory", path, 0));
            surahName = JsonText(e, "surah", path, 0).trimmed();
            verse = JsonText(e, "verse", path, 0);
        } catch (const BuildError& error) {
            throw BuildError(error.what() + where);
        }
        const int surah = SurahByName(content, surahName);
        if (surah == 0) {
            FailInput(path, 0, "unknown surah name \"" + surahName + "\"" + where);
        }
        // The check runs on the text after SimpleAyah, so a subcategory that SimpleAyah leaves
        // empty also fails.
        if (subcategory.isEmpty()) {
            FailInput(path, 0, "empty subcategory" + where);
        }
        int cited = 0;
        for (const QRegularExpressionMatch& m : number.globalMatch(verse)) {
            const int i = keys.Index(surah, m.captured(1).toInt());
            if (i < 0) {
                FailInput(path, 0, QString("no ayah %1:%2").arg(surah).arg(m.captured(1)) + where);
            }
            // The set keeps each ayah once, so an ayah cited twice under one subcategory is
            // counted as one reference.
            topics[subcategory].insert(i);
            ++cited;
        }
        if (cited == 0) {
            FailInput(path, 0, "no ayah number \"(n)\" in the verse" + where);
        }
    }
    std::vector<TopicDraft> drafts;
    // QMap iterates in ascending key order, so drafts come out sorted by subcategory text.
    for (auto it = topics.begin(); it != topics.end(); ++it) {
        drafts.push_back({it.key(), it.value()});
        // An ayah listed under two topics counts once for each.
        report->references += int(it.value().size());
    }
    report->topics = int(drafts.size());
    return drafts;
}
