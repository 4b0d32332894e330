#pragma once

#include <vector>

// The ruku and para numbering of every ayah, derived from where surahs, rukus and paras
// begin (running ayah numbers from 1). A ruku counts to the para in which it begins, even
// where it runs on into the next para.
struct Sections {
    // Per ayah, at index AyahID - 1:
    std::vector<int> rakuID;    // ruku within the surah, from 1
    std::vector<int> pRakuID;   // that ruku's number within the para in which it begins
    std::vector<int> paraID;    // para that holds the ayah
    std::vector<int> paraRaku;  // para in which the ayah's ruku begins
    // Per para, at index ParaID - 1:
    std::vector<int> paraRukuCount;  // rukus that begin in the para
    // Per surah, at index SurahID - 1:
    std::vector<int> surahRukuCount;
};

// `surahStarts`, `rukuStarts` and `paraStarts` are ascending and begin with 1; every
// surah begins with a ruku. Throws BuildError when they do not fit together.
Sections DeriveSections(int ayahCount, const std::vector<int>& surahStarts,
                        const std::vector<int>& rukuStarts, const std::vector<int>& paraStarts);
