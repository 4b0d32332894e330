#pragma once

// The record an entry of a ruku list or of the hadith index carries: a surah and an
// ayah number (the hadith index keeps the hadith's number in iSurahNo and 0 in iAyahNo).
class TParaRaku {
  public:
    TParaRaku(int surah, int ayah) : iSurahNo(surah), iAyahNo(ayah) {}

    int iSurahNo;
    int iAyahNo;
};
