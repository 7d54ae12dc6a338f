#include "platform/window/canvas_resolution.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Feeds `windows` windows of frames at `ms`, every `lateEvery`th one taking `lateMs` instead.
double After(CanvasResolution& s, int windows, double ms, int lateEvery = 0, double lateMs = 0) {
    for (int i = 0; i < windows * CanvasResolution::kWindow; ++i)
        s.Add(lateEvery && i % lateEvery == lateEvery - 1 ? lateMs : ms);
    return s.ratio();
}

TEST(CanvasResolutionTest, StepsDownOnlyWhenTooManyFramesAreLate) {
    struct Case {
        const char* what;
        double ms;
        int lateEvery;
        double lateMs;
        double want;
    } cases[] = {
        {"60 Hz held", 16.7, 0, 0, 3.0},
        {"120 Hz held", 8.3, 0, 0, 3.0},
        {"a late frame in 20 (5%) is allowed", 16.7, 20, 33.4, 3.0},
        {"jitter within a quarter of a frame", 16.7, 2, 20.0, 3.0},
        {"one in 10 late: a step each window down to the floor", 16.7, 10, 33.4, 1.0},
        {"every frame late", 33.4, 1, 33.4, 3.0 * CanvasResolution::kStep},
    };
    for (const Case& c : cases) {
        CanvasResolution s;
        s.Reset(3.0, 1.0);
        // "every frame late" measures a display of 30 Hz: it holds after learning it once.
        const int windows = c.lateEvery == 1 ? 1 : 10;
        if (c.lateEvery == 1) s.Add(16.7);
        EXPECT_DOUBLE_EQ(After(s, windows, c.ms, c.lateEvery, c.lateMs), c.want) << c.what;
    }
}

TEST(CanvasResolutionTest, NeverGoesBelowTheFloorNorCountsDoubledCallbacks) {
    CanvasResolution s;
    s.Reset(3.0, 1.4);
    EXPECT_DOUBLE_EQ(After(s, 20, 16.7, 4, 40), 1.4);
    s.Reset(2.0, 2.5);  // a floor above the ratio: the floor
    EXPECT_DOUBLE_EQ(s.ratio(), 2.5);
    s.Reset(3.0, 1.0);
    EXPECT_DOUBLE_EQ(After(s, 5, 0.5), 3.0);  // not a display: ignored
}

}  // namespace
}  // namespace rt
