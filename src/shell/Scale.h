#pragma once

// Screen factors of the reader: every size and font size set in code is its design
// value (for an 800 x 600 desktop) times one factor, truncated toward zero.
struct ScaleFactors {
    float x, y, font;
};

// x = width / 800, y = height / 600, font = their mean, each kept in single precision.
ScaleFactors ComputeScale(int width, int height);

// design × factor, truncated toward zero.
int Scaled(double design, float factor);

extern float ScaleX, ScaleY, ScaleFont;
