/*
 * Derives the numbering of each ayah from ascending lists of running ayah starts for surahs, rukus
 * and paras. Holding finds which section holds an ayah. One pass over the rukus finds each ruku's
 * para, the first ruku of every surah and para, and the ruku counts. A second pass over the ayahs
 * fills the four per-ayah vectors, which are indexed by running number minus one.
 */
#include "Sections.h"

#include "BuildError.h"

#include <algorithm>

namespace {

// Index (from 0) of the last start at or before `ayahID`.
int Holding(const std::vector<int>& starts, int ayahID) {
    // upper_bound finds the first start after `ayahID`, and the one before it holds the ayah. With
    // starts {1, 8, 15}, ayah 8 gives index 1. CheckStarts makes the first start 1, so the result
    // is never -1.
    return int(std::upper_bound(starts.begin(), starts.end(), ayahID) - starts.begin()) - 1;
}

void CheckStarts(const std::vector<int>& starts, int ayahCount, const char* what) {
    // Together, is_sorted and adjacent_find require strictly ascending starts. A start past
    // ayahCount is refused.
    if (starts.empty() || starts.front() != 1 || starts.back() > ayahCount ||
        !std::is_sorted(starts.begin(), starts.end()) ||
        std::adjacent_find(starts.begin(), starts.end()) != starts.end()) {
        throw BuildError(QString("the %1 starts are not ascending from ayah 1").arg(what));
    }
}

}  // namespace

Sections DeriveSections(int ayahCount, const std::vector<int>& surahStarts,
                        const std::vector<int>& rukuStarts, const std::vector<int>& paraStarts) {
    CheckStarts(surahStarts, ayahCount, "surah");
    CheckStarts(rukuStarts, ayahCount, "ruku");
    CheckStarts(paraStarts, ayahCount, "para");
    Sections s;
    s.surahRukuCount.assign(surahStarts.size(), 0);
    s.paraRukuCount.assign(paraStarts.size(), 0);

    // Per ruku: its surah's first ruku and its para.
    std::vector<int> rukuPara(rukuStarts.size());
    std::vector<int> firstRukuOfSurah(surahStarts.size(), -1);
    std::vector<int> firstRukuOfPara(paraStarts.size(), -1);
    for (size_t r = 0; r < rukuStarts.size(); ++r) {
        const int surah = Holding(surahStarts, rukuStarts[r]);
        const int para = Holding(paraStarts, rukuStarts[r]);
        if (firstRukuOfSurah[surah] < 0) {
            // A surah's first ruku must start exactly at the surah's first ayah. Otherwise the
            // ayahs before it would count toward the previous surah's ruku.
            if (rukuStarts[r] != surahStarts[surah]) {
                throw BuildError(QString("surah %1 does not begin with a ruku").arg(surah + 1));
            }
            firstRukuOfSurah[surah] = int(r);
        }
        if (firstRukuOfPara[para] < 0) {
            firstRukuOfPara[para] = int(r);
        }
        rukuPara[r] = para;
        ++s.surahRukuCount[surah];
        ++s.paraRukuCount[para];
    }
    for (size_t surah = 0; surah < surahStarts.size(); ++surah) {
        // Catches a surah with no ruku start inside it at all, which the loop above cannot see.
        if (firstRukuOfSurah[surah] < 0) {
            throw BuildError(QString("surah %1 does not begin with a ruku").arg(surah + 1));
        }
    }

    for (int a = 1; a <= ayahCount; ++a) {
        const int ruku = Holding(rukuStarts, a);
        const int para = rukuPara[ruku];
        // rakuID is the ruku's number within its surah. pRakuID is its number within the para
        // where the ruku starts. paraRaku is that para, while paraID is the para holding the ayah
        // itself. The two differ when a ruku runs past a para start.
        s.rakuID.push_back(ruku - firstRukuOfSurah[Holding(surahStarts, a)] + 1);
        s.pRakuID.push_back(ruku - firstRukuOfPara[para] + 1);
        s.paraID.push_back(Holding(paraStarts, a) + 1);
        s.paraRaku.push_back(para + 1);
    }
    return s;
}
