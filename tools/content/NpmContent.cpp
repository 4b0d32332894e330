/*
 * Builds the content rows from the two npm packages. quran-json gives the text, names, revelation
 * and translations, and quran-meta gives where surahs, rukus and paras begin. The two must first
 * agree on surah count, ayah counts and revelation. The section numbers from DeriveSections are
 * then looked up by running ayah number while the surah, ayah and para rows are filled.
 */
#include "NpmContent.h"

#include "AyahText.h"
#include "BuildError.h"
#include "Credits.h"
#include "ParaNames.h"
#include "Sections.h"

namespace {

// Each surah's first running ayah number, in surah order, which is the starts list DeriveSections
// expects.
std::vector<int> SurahStarts(const QuranMeta& meta) {
    std::vector<int> starts;
    for (const MetaSurah& s : meta.surahs) {
        starts.push_back(s.firstAyahID);
    }
    return starts;
}

// Throws at the first disagreement, so a build never mixes ayah counts or revelation between the
// two packages.
void CheckAgreement(const std::vector<JsonSurah>& surahs, const QuranMeta& meta) {
    if (surahs.size() != meta.surahs.size()) {
        throw BuildError("quran-json and quran-meta differ in the number of surahs");
    }
    for (size_t i = 0; i < surahs.size(); ++i) {
        if (surahs[i].text.size() != meta.surahs[i].ayahCount) {
            throw BuildError(QString("surah %1: quran-json has %2 ayahs, quran-meta %3")
                                 .arg(i + 1)
                                 .arg(surahs[i].text.size())
                                 .arg(meta.surahs[i].ayahCount));
        }
        if (surahs[i].makkan != meta.surahs[i].makkan) {
            throw BuildError(
                QString("surah %1: quran-json and quran-meta differ on its revelation").arg(i + 1));
        }
    }
}

}  // namespace

Content BuildNpmContent(const std::vector<JsonSurah>& surahs, const QuranMeta& meta) {
    CheckAgreement(surahs, meta);
    // The last ayah's running number. For a last surah starting at 6231 with 6 ayahs, this gives
    // 6231 + 6 - 1 = 6236.
    const int ayahCount = meta.surahs.back().firstAyahID + meta.surahs.back().ayahCount - 1;
    const Sections sections =
        DeriveSections(ayahCount, SurahStarts(meta), meta.rukuStarts, meta.juzStarts);

    Content content;
    for (size_t i = 0; i < surahs.size(); ++i) {
        const JsonSurah& s = surahs[i];
        content.surahs.push_back({int(i) + 1, int(s.text.size()), sections.surahRukuCount[i],
                                  s.makkan ? "Makkah" : "Madinah", s.name, QString(),
                                  s.transliteration + " (" + s.meaning + ")"});
        for (int n = 1; n <= s.text.size(); ++n) {
            AyahRow a;
            // Ayahs are appended in surah order, so AyahID is the running number from 1. k =
            // AyahID - 1 then indexes the per-ayah section vectors.
            a.AyahID = int(content.ayahs.size()) + 1;
            a.SurahID = int(i) + 1;
            a.AyahNo = n;
            const QString& text = s.text[n - 1];
            a.Ayah = NumberedAyah(text, n, DigitSet::ArabicIndic);
            a.Ayah1 = NumberedAyah(text, n, DigitSet::ExtendedArabicIndic);
            a.Ayah1Simple = SimpleAyah(text);
            // The same Urdu text fills both Urdu columns.
            a.UT1 = a.UT = s.urdu[n - 1];
            a.ET = s.english[n - 1];
            const size_t k = a.AyahID - 1;
            a.RakuID = sections.rakuID[k];
            a.PRakuID = sections.pRakuID[k];
            a.ParaID = sections.paraID[k];
            a.ParaRaku = sections.paraRaku[k];
            content.ayahs.push_back(std::move(a));
        }
    }
    for (size_t p = 0; p < meta.juzStarts.size(); ++p) {
        // Since ayahs[k] holds running number k + 1, a para starting at running ayah 149 takes its
        // surah and ayah from ayahs[148].
        const AyahRow& first = content.ayahs[meta.juzStarts[p] - 1];
        content.paras.push_back({int(p) + 1, ParaName(int(p) + 1), first.SurahID, first.AyahNo,
                                 sections.paraRukuCount[p]});
    }
    content.sources = NpmSourceRows();
    return content;
}
