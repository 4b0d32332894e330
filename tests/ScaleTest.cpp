/*
 * Pins the single-precision factors ComputeScale gives for 800 × 600 and 1920 × 1080, and shows
 * that Scaled truncates: 240 × 2.4000001 = 576.00002 gives 576, and 340 × 1.7999999 ≈ 611.99997
 * gives 611.
 */
#include "shell/Scale.h"

#include <gtest/gtest.h>

TEST(Scale, FactorsKeepSinglePrecisionAndTruncate) {
    const ScaleFactors small = ComputeScale(800, 600);
    EXPECT_EQ(small.x, 1.0f);
    EXPECT_EQ(small.y, 1.0f);
    EXPECT_EQ(small.font, 1.0f);
    EXPECT_EQ(Scaled(240, small.x), 240);

    const ScaleFactors hd = ComputeScale(1920, 1080);
    EXPECT_EQ(hd.x, 2.4000001f);
    EXPECT_EQ(hd.y, 1.7999999f);
    EXPECT_EQ(hd.font, 2.0999999f);
    EXPECT_EQ(Scaled(240, hd.x), 576);    // Panel1
    EXPECT_EQ(Scaled(14, hd.font), 29);   // richTrans font
    // 10 × 2.0999999 is just below 21, so truncation gives 20.
    EXPECT_EQ(Scaled(10, hd.font), 20);   // lvSurah font: 20, not 21
    EXPECT_EQ(Scaled(476, hd.x), 1142);   // splash width
    EXPECT_EQ(Scaled(340, hd.y), 611);    // splash height
    EXPECT_EQ(Scaled(6.5, hd.font), 13);  // lstTopics font
}
