/*
 * Checks Evaluate purely as a function of a curve and a progress value, so no world or clock is
 * involved. One test sweeps kAll for the end points, one compares chosen points with worked-out
 * values, and one samples the back curves, which must leave the 0 to 1 range in between.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Kept by hand: a curve missing here gets no end point or clamping check.
constexpr Ease kAll[] = {Ease::Linear,    Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,
                         Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,
                         Ease::OutQuart,  Ease::InOutQuart, Ease::InExpo,     Ease::OutExpo,
                         Ease::InOutExpo, Ease::InBack,     Ease::OutBack,    Ease::InOutBack};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndInOutIsSymmetric) {
    for (Ease e : kAll) {
        SCOPED_TRACE(int(e));
        EXPECT_EQ(Evaluate(e, 0), 0.0f);
        EXPECT_EQ(Evaluate(e, 1), 1.0f);
        // Progress outside 0 to 1 is held at the ends, even for the back curves, which overshoot
        // only inside the range.
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);
    }
    // An in-out curve is symmetric about its middle point, so its values at t and 1 - t add up to
    // 1.
    for (Ease e :
         {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutExpo, Ease::InOutBack})
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(Evaluate(e, t) + Evaluate(e, 1 - t), 1.0f, 1e-5f) << int(e) << " " << t;
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease e;
        float t, want;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        // t^2 ((s + 1) t - s) with s = 1.70158
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (auto& c : cases) EXPECT_NEAR(Evaluate(c.e, c.t), c.want, 1e-5f) << int(c.e);
}

TEST(Ease, BackCurvesOvershoot) {
    // These are the limits of a curve without overshoot, so such a curve would leave them
    // unchanged and fail below.
    float lowest = 0, highest = 1;
    for (int i = 1; i < 100; ++i) {
        lowest = std::min(lowest, Evaluate(Ease::InBack, i / 100.0f));
        highest = std::max(highest, Evaluate(Ease::OutBack, i / 100.0f));
    }
    EXPECT_NEAR(lowest, -0.1004f, 1e-3f);  // the classic 10% dip
    EXPECT_NEAR(highest, 1.1004f, 1e-3f);
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
}

}  // namespace
}  // namespace rt
