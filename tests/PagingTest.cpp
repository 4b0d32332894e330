/*
 * Checks PageOf, which splits a surah into pages of ten ayahs: page 0 holds ayahs 1 to 9, page n
 * holds 10n to 10n + 9 clipped to the count, and a surah of ten ayahs or fewer is one page,
 * numbered -1.
 */
#include "views/Paging.h"

#include <gtest/gtest.h>

TEST(Paging, PagesOfTenWithPageZeroHoldingOneToNine) {
    struct Case {
        int ayah, count;
        PageRange page;
    } cases[] = {
        {1, 286, {0, 1, 9}},        {9, 286, {0, 1, 9}},        {10, 286, {1, 10, 19}},
        {19, 286, {1, 10, 19}},     {285, 286, {28, 280, 286}}, {286, 286, {28, 280, 286}},
        {5, 11, {0, 1, 9}},         {11, 11, {1, 10, 11}},      {10, 11, {1, 10, 11}},
        {10, 10, {-1, 1, 10}},      {3, 7, {-1, 1, 7}},         {100, 200, {10, 100, 109}},
        {120, 120, {12, 120, 120}},
    };
    for (const Case& c : cases) {
        const PageRange page = PageOf(c.ayah, c.count);
        EXPECT_EQ(page.no, c.page.no) << c.ayah << " of " << c.count;
        EXPECT_EQ(page.from, c.page.from) << c.ayah << " of " << c.count;
        EXPECT_EQ(page.to, c.page.to) << c.ayah << " of " << c.count;
    }
}
