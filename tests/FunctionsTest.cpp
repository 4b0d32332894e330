/*
 * Checks that both digit converters replace each ASCII digit in place with its counterpart from
 * the extended Arabic-Indic (U+06F0 on) or Arabic-Indic (U+0660 on) range, keeping order and
 * length.
 */
#include "views/Functions.h"

#include <gtest/gtest.h>

TEST(Functions, DigitSetsMapEachDigitInPlace) {
    struct Case {
        QString in, urdu, arabic;
    } cases[] = {
        {"7", u"\u06F7"_qs, u"\u0667"_qs},
        {"120", u"\u06F1\u06F2\u06F0"_qs, u"\u0661\u0662\u0660"_qs},
        {"0123456789", u"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9"_qs,
         u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"_qs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUrduDigits(c.in), c.urdu) << c.in.toStdString();
        EXPECT_EQ(ToArabicDigits(c.in), c.arabic) << c.in.toStdString();
    }
}
