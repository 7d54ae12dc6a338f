#include "gameplay/fall_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(FallPath, TheBallDropsClearOfEveryDiscOnTheNearerSide) {
    struct Case {
        const char* what;
        float x, z;
        std::vector<DiscFootprint> discs;
        float expected;
    };
    const float r = 0.5f;
    const Case cases[] = {
        {"far from every disc", 9, 0, {{0, 0, 2}}, 9},
        {"overhanging the right rim", 2.2f, 0, {{0, 0, 2}}, 2.55f},
        {"overhanging the left rim", -2.3f, 0, {{0, 0, 2}}, -2.55f},
        {"on the disc, right of its centre", 0.5f, 0, {{0, 0, 2}}, 2.55f},
        // Off the disc's middle line the rim is nearer.
        {"beside the rim, off the middle line",
         1.8f,
         1.5f,
         {{0, 0, 2}},
         std::sqrt(6.25f - 2.25f) + 0.05f},
        // A side disc to the right: out past it would be farther than out to the left.
        {"a wide side disc next to it", 2.2f, 0, {{0, 0, 2}, {4, 0, 2.5f}}, -2.55f},
    };
    for (const Case& c : cases) {
        const float x = FallPath::ClearX(c.x, c.z, r, c.discs);
        EXPECT_NEAR(x, c.expected, 1e-3f) << c.what;
        for (const DiscFootprint& d : c.discs)
            EXPECT_GE(std::hypot(x - d.x, c.z - d.z), d.radius + r - 1e-4f) << c.what;
    }
}

TEST(FallPath, AHopThenDownToTheDropWhileTheSidewaysMoveEndsBeforeTheDiscTop) {
    EXPECT_FLOAT_EQ(FallPath::Height(0, -10), 0);
    EXPECT_FLOAT_EQ(FallPath::Height(1, -10), -10);
    EXPECT_GT(FallPath::Height(0.05f, -10), 0);  // up first
    float last = 1;
    for (float k = 0; k <= 1.0001f; k += 0.01f) {
        const float h = FallPath::Height(k, -10);
        // Still at or above the start height, the ball has moved most of the way out.
        if (h < 0 && last >= 0) {
            EXPECT_GE(FallPath::Sideways(k), 0.99f) << k;
        }
        last = h;
    }
    EXPECT_FLOAT_EQ(FallPath::Sideways(1), 1);
}
