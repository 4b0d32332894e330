#pragma once

// A page of a surah's ayahs: its index and its first and last ayah.
struct PageRange {
    int no;
    int from;
    int to;
};

// The page that holds `ayah` in a surah of `count` ayahs. Page k holds ayahs 10k to
// 10k + 9, cut at the last ayah, and page 0 holds 1 to 9. A surah of ten ayahs or
// fewer is not paged: index -1 over the whole surah.
PageRange PageOf(int ayah, int count);
