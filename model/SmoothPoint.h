#pragma once
// A curve point in floating-point pixels, for the antialiased curves.

struct SmoothPoint {
    float x = 0;
    float y = 0;
};
