/*
 * Walks 4000 points through the noise and checks its range, smoothness and repeatability, then two
 * special inputs.
 */
#include "platform/math/perlin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PerlinTest, StaysInRangeIsSmoothAndRepeatable) {
    // Both bounds start on the wrong side, so the first sample between 0 and 1 replaces the two of
    // them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 4000; ++i) {
        const float x = -500.0f + float(i) * 0.25f, y = float(i % 37) * 0.31f;
        const float n = rt::PerlinNoise(x, y);
        lo = std::min(lo, n), hi = std::max(hi, n);
        EXPECT_EQ(n, rt::PerlinNoise(x, y));
        // Small steps make small changes.
        EXPECT_LT(std::fabs(rt::PerlinNoise(x + 0.01f, y) - n), 0.05f);
    }
    EXPECT_GE(lo, 0);
    EXPECT_LE(hi, 1);
    EXPECT_LT(lo, 0.3f);  // it really moves
    EXPECT_GT(hi, 0.7f);
    EXPECT_FLOAT_EQ(rt::PerlinNoise(3, 7), 0.5f);  // lattice points
    EXPECT_FLOAT_EQ(rt::PerlinNoise(NAN, 1), 0.5f);
}

}  // namespace
