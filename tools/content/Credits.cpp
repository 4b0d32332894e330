/*
 * Builds and edits the t_source rows of a `Content` and turns them into the three t_about texts.
 * `NpmSourceRows` gives fixed rows for the packaged inputs. `SetSource` replaces or appends a row
 * by slot. `WriteAbout` reads whatever rows are present when it is called, so it lists only the
 * sources set before that call.
 */
#include "Credits.h"

#include <algorithm>

namespace {

// Shared text appended to the Credit of each npm row, and the licence the rows build on.
const QString kQuranJson =
    "quran-json 3.1.2 by Risan Bagja Pradana (npm), https://github.com/risan/quran-json";
const QString kQuranJsonLicence =
    "CC BY-SA 4.0 (the package's LICENSE.txt; its package.json states CC-BY-4.0)";

// Linear search returning the first row whose slot matches, or nullptr. The pointer stays valid
// only until content.sources changes.
const SourceRow* Find(const Content& content, const QString& slot) {
    const auto it = std::find_if(content.sources.begin(), content.sources.end(),
                                 [&](const SourceRow& r) { return r.Slot == slot; });
    return it == content.sources.end() ? nullptr : &*it;
}

// Three lines: the caption, the credit, then "Licence: " followed by the licence.
QString Describe(const SourceRow& row) {
    return row.Caption + "\n" + row.Credit + "\nLicence: " + row.Licence;
}

}  // namespace

std::vector<SourceRow> NpmSourceRows() {
    // UT1 and UT carry the same caption, credit and licence.
    return {
        {"arabic", "Uthmani text",
         "Uthmani text of The Noble Qur'an Encyclopedia (quranenc.com), from " + kQuranJson,
         kQuranJsonLicence},
        {"UT1", "Urdu - Maududi",
         "Urdu translation by Abul A'la Maududi, from Tanzil (tanzil.net, ur.maududi), "
         "via " +
             kQuranJson,
         kQuranJsonLicence + "; Tanzil translations: non-commercial use with attribution"},
        {"UT", "Urdu - Maududi",
         "Urdu translation by Abul A'la Maududi, from Tanzil (tanzil.net, ur.maududi), "
         "via " +
             kQuranJson,
         kQuranJsonLicence + "; Tanzil translations: non-commercial use with attribution"},
        {"ET", "English - Saheeh International",
         "English translation by Saheeh International (Umm Muhammad), from Tanzil "
         "(tanzil.net, en.sahih), via " +
             kQuranJson,
         kQuranJsonLicence + "; Tanzil translations: non-commercial use with attribution"},
        {"structure", "Surahs, paras and rukus",
         "quran-meta 6.0.17 by Huseyn Guliyev / Quran-Center (npm), "
         "https://github.com/quran-center/quran-meta: surah, juz and ruku lists (Hafs)",
         "MIT"},
    };
}

void SetSource(Content& content, const SourceRow& row) {
    auto& rows = content.sources;
    // Erase-remove drops every row with this slot, duplicates included. The new row is then
    // appended, so a replaced source moves to the end of the list and of about[0].
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const SourceRow& r) { return r.Slot == row.Slot; }),
               rows.end());
    rows.push_back(row);
}

void WriteAbout(Content& content) {
    QString intro =
        "Zirvan: the Quran with translations, built from public sources.\n"
        "Ayah numbering: Hafs (Kufan), 114 surahs, 6236 ayahs.\n\nSources:";
    // Sources appear in vector order, each separated by a blank line.
    for (const SourceRow& row : content.sources) {
        intro += "\n\n" + Describe(row);
    }
    content.about[0] = intro;
    const SourceRow* translator = Find(content, "UT1");
    // A missing UT1 or tafseer row leaves the matching text empty.
    content.about[1] = translator ? Describe(*translator) : QString();
    const SourceRow* commentary = Find(content, "tafseer");
    content.about[2] = commentary ? Describe(*commentary) : QString();
}
