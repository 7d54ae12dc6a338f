/*
 * Drives a World through whole frames and checks the static game clock, the driver's frame
 * arithmetic and the repeatability of a seeded simulation. Frame counts and times add up from step
 * to step within a test, so its expectations depend on the order of the calls before them.
 */
#include "platform/runtime/fixed_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/runtime/time.h"
#include "probe.h"

namespace {

TEST(Clock, TimeScaleZeroFreezesOnlyTheGameClock) {
    rt::World w;
    rt::FixedStepDriver d(w);
    d.RunFrames(60);
    EXPECT_NEAR(rt::Time::time(), 1.0, 1e-5);
    rt::Time::SetTimeScale(0);
    d.RunFrames(30);
    EXPECT_NEAR(rt::Time::time(), 1.0, 1e-5);
    EXPECT_FLOAT_EQ(rt::Time::deltaTime(), 0);
    EXPECT_NEAR(rt::Time::unscaledDeltaTime(), 1.0 / 60, 1e-7);
    EXPECT_NEAR(rt::Time::realtimeSinceStartup(), 1.5, 1e-5);
    EXPECT_EQ(rt::Time::frameCount(), 90);
    rt::Time::SetTimeScale(0.5f);
    d.RunFrames(60);
    EXPECT_NEAR(rt::Time::time(), 1.5, 1e-5);
}

TEST(Clock, LargestFrameStepCapsTheGameStepAndBadValuesAreRefused) {
    rt::World w;
    rt::Time::SetMaximumDeltaTime(0.1f);
    w.Step(0.5);
    EXPECT_FLOAT_EQ(rt::Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(rt::Time::unscaledDeltaTime(), 0.5f);
    // Refused values leave the cap at 0.1, while a bad time scale, below, ends up as 0.
    rt::Time::SetMaximumDeltaTime(std::nanf(""));
    rt::Time::SetMaximumDeltaTime(-1);
    EXPECT_FLOAT_EQ(rt::Time::maximumDeltaTime(), 0.1f);
    rt::Time::SetTimeScale(std::nanf(""));
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 0);
    rt::Time::SetTimeScale(-2);
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 0);
    w.Step(std::nan(""));
    w.Step(-1);
    EXPECT_FLOAT_EQ(rt::Time::realtimeSinceStartup(), 0.5f);
    // The NaN and negative steps count as frames but add no time.
    EXPECT_EQ(rt::Time::frameCount(), 3);
    rt::Time::SetTargetFrameRate(30);
    EXPECT_EQ(rt::Time::targetFrameRate(), 30);
}

TEST(FixedStepDriver, RunsWholeFramesOfOneOverFps) {
    rt::World w;
    rt::FixedStepDriver d(w);
    EXPECT_EQ(d.RunFor(1.0), 60);
    // 0.001 s is far less than a frame and still runs one.
    EXPECT_EQ(d.RunFor(0.001), 1);
    EXPECT_DOUBLE_EQ(d.elapsed(), 61.0 / 60);
    d.SetFps(30);
    EXPECT_EQ(d.RunFor(1.0), 30);
    EXPECT_DOUBLE_EQ(d.elapsed(), 61.0 / 60 + 1.0);
    d.SetFps(0);  // nonsense falls back to the default
    EXPECT_EQ(d.fps(), 60);

    bool met = d.RunUntil([&] { return rt::Time::frameCount() >= 100; }, 10);
    EXPECT_TRUE(met);
    // 60 + 1 + 30 = 91 frames have run before the wait, so nine more meet the condition; the
    // failed wait of 0.5 s then adds 30.
    EXPECT_EQ(rt::Time::frameCount(), 100);
    EXPECT_FALSE(d.RunUntil([] { return false; }, 0.5));
    EXPECT_EQ(rt::Time::frameCount(), 130);
    w.Quit();
    EXPECT_EQ(d.RunFrames(10), 0);
}

// A small simulation touching routines, events, the clock and a seeded generator.
struct Walker : rt::Component {
    RT_COMPONENT(Walker)
    std::mt19937 rng{1};
    std::vector<float> trace;
    void Start() override { StartRoutine(Pulse()); }
    void Update() override {
        std::uniform_real_distribution<float> step(-1, 1);
        transform()->Translate({step(rng) * rt::Time::deltaTime(), 0, 0});
    }
    rt::Routine Pulse() {
        for (;;) {
            co_await rt::WaitSeconds(0.25f);
            trace.push_back(transform()->position().x);
            // Each third sample halves the speed, so the next 0.25 game seconds take about 30
            // frames instead of 15; 20 seconds thus yield about 60 samples, above the 50 the test
            // asks for.
            rt::Time::SetTimeScale(trace.size() % 3 == 0 ? 0.5f : 1.0f);
        }
    }
};

std::vector<float> Simulate(unsigned seed) {
    rt::World w;
    auto* walker = w.CreateObject("walker")->AddComponent<Walker>();
    // Early enough, since Start and Update wait for the first Step.
    walker->rng.seed(seed);
    rt::FixedStepDriver(w).RunFor(20);
    return walker->trace;
}

TEST(FixedStepDriver, SameSeedSameRun) {
    auto a = Simulate(7);
    EXPECT_GT(a.size(), 50u);
    EXPECT_EQ(a, Simulate(7));
    EXPECT_NE(a, Simulate(8));
}

}  // namespace
