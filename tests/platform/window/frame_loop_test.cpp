/*
 * Runs the frame loop with a fixed step and checks when the screenshot is written, what the
 * statistics count and that quitting ends the loop.
 */
#include "platform/window/frame_loop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/render/camera.h"
#include "platform/render/gl_fixture.h"

namespace rt {
namespace {

class FrameLoopRun : public testing::GlFixture {};

TEST_F(FrameLoopRun, FixedStepsScreenshotOnceAndStats) {
    world_.CreateObject("cam")->AddComponent<Camera>();
    FrameStats stats;
    FrameLoopOptions o;
    o.fixedStep = true;
    o.fixedDelta = 0.1;
    o.screenshotPath = ::testing::TempDir() + "/loop.png";
    o.screenshotAt = 0.25;
    o.stats = &stats;
    // A file left by an earlier run would fail the check that none exists yet.
    std::remove(o.screenshotPath.c_str());
    FrameLoop loop(world_, *SharedWindow(), *renderer_, o);
    // Two steps of 0.1 reach only 0.2, short of 0.25; the three after them end at 0.5.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(loop.RunFrame());
    EXPECT_FALSE(loop.screenshotTaken());
    EXPECT_FALSE(std::ifstream(o.screenshotPath).good());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.RunFrame());
    EXPECT_TRUE(loop.screenshotTaken());
    EXPECT_TRUE(std::ifstream(o.screenshotPath).good());
    EXPECT_NEAR(world_.clock().realTime, 0.5, 1e-9);
    EXPECT_EQ(stats.frames(), 5u);
    EXPECT_GT(stats.render().max, 0);
    world_.Quit();
    EXPECT_FALSE(loop.RunFrame());
}

}  // namespace
}  // namespace rt
