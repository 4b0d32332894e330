#include "Inputs.h"

#include "AyahTimings.h"
#include "BuildError.h"
#include "Hadith.h"
#include "IndoPakText.h"
#include "Tafseer.h"
#include "TanzilTranslation.h"

namespace {

void ApplyTranslations(Content& content, const Options& o, QStringList& notes) {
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
            const int folded = ApplyTanzilTranslation(content, t.slot, t.path);
            if (folded > 0) {
                notes << QString("%1: %2 Arabic presentation forms folded (NFKC)")
                             .arg(t.column)
                             .arg(folded);
            }
        }
    }
}

void ApplyCredits(Content& content, const Options& o) {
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
        const int removed = ApplyIndoPak(content, o.indopak);
        notes << QString("Ayah1: %1 private-use characters removed (no shipped font draws them)")
                     .arg(removed);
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
    ApplyCredits(content, o);
    return notes;
}
