#include "shell/Scale.h"

float ScaleX = 1.0f;
float ScaleY = 1.0f;
float ScaleFont = 1.0f;

// Each product is formed in double precision and then stored in single precision,
// so that 1920 x 1080 gives 2.4000001, 1.7999999 and 2.0999999.
ScaleFactors ComputeScale(int width, int height) {
    const float x = static_cast<float>(width * 0.00125);
    const float y = static_cast<float>(height * (1.0 / 600.0));
    const float font = static_cast<float>((static_cast<double>(x) + y) * 0.5);
    return {x, y, font};
}

// The factor is single precision; the product is taken in double precision and
// truncated, so 340 x 1.7999999 gives 611 and 240 x 2.4000001 gives 576.
int Scaled(double design, float factor) {
    return static_cast<int>(design * factor);
}
