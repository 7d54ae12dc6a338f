/*
 * Checks a weighted prize wheel from the draw to the resting angle. A helper builds a rotor with
 * one segment per weight; Pick() turns a number from 0 to 1 into a segment index, and Spin()
 * chooses a segment and turns the rotor over many frames until it rests there. The tests cover the
 * odds, weights that cannot win, and the motion with its finishing event.
 */
#include "platform/ui/prize_wheel.h"

#include <random>

#include "ui_fixture.h"

namespace rt::test {
namespace {

class PrizeWheelTest : public UiFixture {
  protected:
    PrizeWheel* Wheel(std::vector<float> weights) {
        RectTransform* frame = Element("Wheel", canvas, {400, 400});
        auto* wheel = frame->gameObject()->AddComponent<PrizeWheel>();
        wheel->rotor = Element("Rotor", frame, {400, 400});
        for (float w : weights) {
            auto* s = Element("Segment", wheel->rotor.get(), {400, 400})
                          ->gameObject()
                          ->AddComponent<PrizeWheelSegment>();
            s->Probability = w;
            wheel->segments.emplace_back(s);
        }
        return wheel;
    }
    static void Heard(int k) { last = k; }
    // Static because the listener is a plain function without a fixture pointer. The value
    // outlives a spin, so it has to be reset before each one.
    static inline int last = -1;
};

TEST_F(PrizeWheelTest, PicksEachSegmentInProportionToItsWeight) {
    // Eight prizes 8..64: the top one is won with probability 64/288 = 8/36.
    PrizeWheel* wheel = Wheel({24, 64, 8, 40, 16, 56, 32, 48});
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> u(0, 1);
    const int n = 72000;
    std::vector<int> hits(8);
    // The result is used as an index at once, which needs a pick other than -1; the positive
    // weights above ensure that.
    for (int i = 0; i < n; ++i) ++hits[size_t(wheel->Pick(u(rng)))];
    for (size_t k = 0; k < 8; ++k) {
        const double p = wheel->segments[k]->Probability / 288.0;
        // Six standard deviations: a fair pick never misses it, a uniform pick (1/8) always does.
        const double sd = std::sqrt(p * (1 - p) / n);
        EXPECT_NEAR(double(hits[k]) / n, p, 6 * sd) << k;
    }
    EXPECT_NEAR(double(hits[1]) / n, 8.0 / 36.0, 0.01);
}

TEST_F(PrizeWheelTest, WeightlessSegmentsAreNeverPickedAndAnEmptyWheelDoesNotSpin) {
    PrizeWheel* wheel = Wheel({0, 5, -1, 5});
    // Both ends and the border at 0.5 are tried: 0.0 must skip the weightless first segment, and
    // 1.0 must still give a real one.
    for (double u : {0.0, 0.25, 0.49, 0.5, 0.99, 1.0}) {
        const int k = wheel->Pick(u);
        EXPECT_TRUE(k == 1 || k == 3) << u;
    }
    PrizeWheel* none = Wheel({0, 0});
    EXPECT_EQ(none->Pick(0.3), -1);
    EXPECT_FALSE(none->Spin());
}

TEST_F(PrizeWheelTest, ASpinDeceleratesAndRestsWithThePointerOnThePickedSegment) {
    PrizeWheel* wheel = Wheel({1, 1, 1, 1, 1, 1, 1, 1});
    wheel->onSpinFinished.AddListener(&PrizeWheelTest::Heard);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        wheel->Seed(seed);
        // Without this reset, an index left from the previous seed could pass for this spin's
        // event.
        last = -1;
        ASSERT_TRUE(wheel->Spin());
        EXPECT_FALSE(wheel->Spin());  // one spin at a time
        std::vector<float> steps;
        float before = wheel->angle();
        while (wheel->spinning()) {
            Frame();
            steps.push_back(wheel->angle() - before);
            before = wheel->angle();
        }
        // Fatal on failure, since the checks below index the sixth step from the start and the
        // fifth from the end.
        ASSERT_GT(steps.size(), 100u);
        for (float s : steps) EXPECT_GE(s, 0);              // it never turns back
        EXPECT_GT(steps[5], 10 * steps[steps.size() - 5]);  // fast at first, slow at the end
        EXPECT_GE(wheel->angle(), wheel->fullTurns * 360.0f);
        EXPECT_EQ(last, wheel->picked());
        EXPECT_EQ(wheel->SegmentAtPointer(), wheel->picked());
        // Rest in the middle of the segment, clear of its edges.
        const float mid = std::fmod(-(float(wheel->picked()) + 0.5f) * 45, 360.0f);
        // Eight segments span 45 degrees each, and the middles run backwards: segment 2 rests at
        // -112.5, the same as 247.5. Adding 720 keeps the fmod argument positive.
        EXPECT_NEAR(std::fmod(wheel->angle() - mid + 720, 360.0f), 0, 0.01f);
    }
}

}  // namespace
}  // namespace rt::test
