/*
 * `ApplyInputs` applies each optional input named in `Options` to the `Content`, in fixed order,
 * and gathers notes for the caller. The order is the Indo-Pak text, translations, timings,
 * tafseer, hadith, topics and finally credits. Topics follow the translations because subjects are
 * matched in ET and UT, and their credits use the translations' captions. Credits come last so
 * overrides reach the source rows every earlier step set. Each step that runs adds or replaces its
 * t_source row through `SetSource`.
 */
#include "Inputs.h"

#include "AyahTimings.h"
#include "BuildError.h"
#include "Credits.h"
#include "HadithEditions.h"
#include "IndoPakText.h"
#include "InputFile.h"
#include "SubjectIndex.h"
#include "SubjectsText.h"
#include "Tafseer.h"
#include "TanzilTranslation.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString CodePointCounts(const std::map<char16_t, int>& counts) {
    QStringList parts;
    for (const auto& [code, n] : counts) {
        // Code 0xE000 counted 3 times gives "U+E000 3". `toUpper` runs before the count is filled
        // in.
        parts << QString("U+%1 %2").arg(int(code), 4, 16, QChar(u'0')).toUpper().arg(n);
    }
    return parts.isEmpty() ? "none" : parts.join(", ");
}

void ApplyTranslations(Content& content, const Options& o, QStringList& notes) {
    // Each entry refers to a path in `Options`; an empty path skips that translation.
    const struct {
        const QString& path;
        TranslationSlot slot;
        const char* column;
    } translations[] = {{o.ur1, TranslationSlot::UT1, "UT1"},
                        {o.ur2, TranslationSlot::UT, "UT"},
                        {o.en1, TranslationSlot::ET, "ET"},
                        {o.en2, TranslationSlot::ET1, "ET1"}};
    for (const auto& t : translations) {
        if (!t.path.isEmpty()) {
            // A note is added only when some characters were folded.
            const int folded = ApplyTanzilTranslation(content, t.slot, t.path);
            if (folded > 0) {
                notes << QString("%1: %2 Arabic presentation forms folded (NFKC)")
                             .arg(t.column)
                             .arg(folded);
            }
        }
    }
}

void WriteReport(const QString& path, const std::vector<SubjectMatch>& report) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        throw BuildError(path + ": cannot write the subject report: " + file.errorString());
    }
    QTextStream out(&file);
    out << "subject\tEnglish ayahs\tUrdu ayahs\n";
    for (const SubjectMatch& m : report) {
        out << m.english << '\t' << m.englishAyahs << '\t' << m.urduAyahs << '\n';
    }
}

// The English and Urdu topic indexes: the curated subjects matched in ET and UT, and the
// subject index file's topics added to the Urdu index.
void ApplyTopics(Content& content, const Options& o, QStringList& notes) {
    // Without a list file, the built-in kSubjectsJson is used and named "subjects.json" in
    // messages.
    const QString listName = o.subjectList.isEmpty() ? "subjects.json" : o.subjectList;
    const QString list =
        o.subjectList.isEmpty() ? QString::fromUtf8(kSubjectsJson) : ReadInputText(o.subjectList);
    CuratedTopics curated = MatchSubjects(content, list, listName);
    QStringList unmatched;
    for (const SubjectMatch& m : curated.report) {
        // A subject is unmatched when either language has no ayah; it is listed as "name (3/0)"
        // (English/Urdu).
        if (m.englishAyahs == 0 || m.urduAyahs == 0) {
            unmatched << QString("%1 (%2/%3)").arg(m.english).arg(m.englishAyahs).arg(m.urduAyahs);
        }
    }
    notes << QString(
                 "topics: %1 subjects matched whole-word in ET and UT; without a match in "
                 "English or Urdu (English/Urdu ayahs): %2")
                 .arg(curated.report.size())
                 .arg(unmatched.isEmpty() ? "none" : unmatched.join(", "));
    if (!o.report.isEmpty()) {
        WriteReport(o.report, curated.report);
    }
    // Returns the caption of the first row in that slot, or an empty text when no translation set
    // it.
    const auto caption = [&](const char* slot) {
        const auto it = std::find_if(content.sources.begin(), content.sources.end(),
                                     [&](const SourceRow& r) { return r.Slot == slot; });
        return it == content.sources.end() ? QString() : it->Caption;
    };
    QString urduCredit = "Urdu subjects of the curated list matched in " + caption("UT");
    if (!o.subjects.isEmpty()) {
        SubjectIndexReport r;
        std::vector<TopicDraft> more = ReadSubjectIndex(content, o.subjects, &r);
        // Topics from the subject index are appended after the curated Urdu topics.
        curated.urdu.insert(curated.urdu.end(), more.begin(), more.end());
        notes << QString("t_utopic: %1 topics with %2 references from %3")
                     .arg(r.topics)
                     .arg(r.references)
                     .arg(o.subjects);
        urduCredit += "; subject index from " + QFileInfo(o.subjects).fileName();
    }
    SetTopicTables(content, curated.english, curated.urdu);
    SetSource(content, {"topic", "English topics",
                        "Subjects of the project's curated list (" + listName +
                            ") matched whole-word in " + caption("ET"),
                        "the project's own list"});
    SetSource(content, {"utopic", "Urdu topics", urduCredit, "the project's own list"});
}

void ApplyCredits(Content& content, const Options& o) {
    // Credits are applied first, then licences, with one loop body. Each key must name a slot
    // already present, or BuildError is thrown. The map being walked decides whether Credit or
    // Licence is overwritten.
    for (const auto* map : {&o.credits, &o.licences}) {
        for (auto it = map->begin(); it != map->end(); ++it) {
            auto row = std::find_if(content.sources.begin(), content.sources.end(),
                                    [&](const SourceRow& r) { return r.Slot == it.key(); });
            if (row == content.sources.end()) {
                throw BuildError("--credit/--licence: no source in slot " + it.key());
            }
            (map == &o.credits ? row->Credit : row->Licence) = it.value();
        }
    }
}

}  // namespace

QStringList ApplyInputs(Content& content, const Options& o) {
    QStringList notes;
    if (!o.indopak.isEmpty()) {
        std::map<char16_t, int> removed;
        // The return value is ignored; the per-code-point map feeds the note.
        ApplyIndoPak(content, o.indopak, &removed);
        notes << "Ayah1: characters removed (private-use or invisible format, no shipped font "
                 "draws them): " +
                     CodePointCounts(removed);
    }
    ApplyTranslations(content, o, notes);
    if (!o.smarker.isEmpty()) {
        ApplyTimings(content, MarkerSlot::SMarker, o.smarker);
    }
    if (!o.umarker.isEmpty()) {
        ApplyTimings(content, MarkerSlot::UMarker, o.umarker);
    }
    if (!o.tafseer.isEmpty()) {
        const TafseerReport t = ApplyTafseer(content, o.tafseer);
        notes << QString(
                     "t_tafseer: %1 notes, %2 with a heading; %3 repeated notes dropped, "
                     "%4 single quotes in headings replaced by U+2019")
                     .arg(t.notes)
                     .arg(t.headings)
                     .arg(t.repeatsDropped)
                     .arg(t.quotesReplaced);
    }
    if (!o.hadith.isEmpty()) {
        const HadithReport h = ApplyHadith(content, o.hadith);
        notes << QString("t_hadith: %1 hadith; %2 without Urdu or English text dropped")
                     .arg(h.hadith)
                     .arg(h.dropped);
    }
    // When both hadith inputs are given, these rows follow the earlier ones with continuing IDs.
    // Their "hadith" source row replaces the earlier one.
    if (!o.hadithUr.isEmpty()) {
        const HadithJoinReport h = ApplyHadithEditions(content, o.hadithUr, o.hadithEn);
        notes << QString(
                     "t_hadith: %1 hadith; %2 numbers dropped, %3 of them with a text in one "
                     "language only")
                     .arg(h.hadith)
                     .arg(h.dropped)
                     .arg(h.oneLanguage);
    }
    // Runs even without topic options, using the built-in list.
    ApplyTopics(content, o, notes);
    ApplyCredits(content, o);
    return notes;
}
