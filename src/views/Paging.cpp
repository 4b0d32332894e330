/*
 * Splits a surah into pages; ayah 23 of 40 falls on page 2, ayahs 20 to 29.
 */
#include "views/Paging.h"

PageRange PageOf(int ayah, int count) {
    if (count <= 10) {
        return {-1, 1, count};
    }
    const int k = ayah / 10;
    const int to = 10 * k + 9;
    return {k, k == 0 ? 1 : 10 * k, count < to ? count : to};
}
