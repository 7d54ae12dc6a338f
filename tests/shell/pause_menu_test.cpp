// Keys steer a real run, and the pause panel stops the game clock without losing anything.
#include "shell/pause_menu.h"

#include "../gameplay/run_fixture.h"
#include "platform/input/steer_controls.h"
#include "platform/runtime/world.h"
#include "platform/ui/canvas_group.h"

namespace {

class KeysAndPause : public RunTest {
  protected:
    void Begin() {
        ReadyToStart();
        input().AddSource(&controls);
        controls.Tap();
        ASSERT_TRUE(StepUntil([&] { return gm()->gameIsStarted; }, 10));
    }
    void TearDown() override {
        if (app) input().RemoveSource(&controls);
        RunTest::TearDown();
    }
    // Holds the key toward the next disc's centre, as a player would, for one jump.
    bool SteerOneJumpByKeys() {
        Platform* before = gm()->lastRemovedPlatform;
        return StepUntil(
            [&] {
                if (!playing()) return true;
                if (gm()->lastRemovedPlatform != before) return true;
                const float dx = targetX() - gm()->playerParent->position().x;
                controls.SetKey(rt::SteerControls::kRight, dx > 0.25f);
                controls.SetKey(rt::SteerControls::kLeft, dx < -0.25f);
                return false;
            },
            200);
    }
    rt::SteerControls controls;
};

TEST_F(KeysAndPause, HeldKeysSteerTheBallThroughLevelOne) {
    Begin();
    int sideways = 0;
    for (int i = 0; i < 40 && playing(); ++i) {
        const float from = gm()->playerParent->position().x;
        ASSERT_TRUE(SteerOneJumpByKeys());
        if (std::fabs(gm()->playerParent->position().x - from) > 1.0f) ++sideways;
    }
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 900));
    EXPECT_EQ(ended()[0].ending, RunEnding::LevelPassed) << "keys alone reach the flag";
    EXPECT_GT(sideways, 3) << "the road stepped sideways and the keys followed it";
}

TEST_F(KeysAndPause, PauseStopsTheGameClockAndResumesWhereItWas) {
    Begin();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SteerOneJumpByKeys());
    ASSERT_TRUE(PauseMenu::instance);
    input().PressPause();
    app->Step();
    ASSERT_TRUE(PauseMenu::instance->isPaused());
    EXPECT_EQ(PauseMenu::instance->canvasGroup->alpha, 1);
    const float gameTime = rt::Time::time(), real = rt::Time::realtimeSinceStartup();
    const int bounces = gm()->bounceCount;
    const float z = gm()->playerParent->position().z;
    for (int i = 0; i < 300; ++i) app->Step();  // five seconds
    EXPECT_EQ(rt::Time::time(), gameTime);
    EXPECT_GT(rt::Time::realtimeSinceStartup(), real + 4.9f);
    EXPECT_EQ(gm()->bounceCount, bounces);
    EXPECT_EQ(gm()->playerParent->position().z, z);
    EXPECT_EQ(rt::Time::timeScale(), 1) << "the game's own time scale is left alone";

    input().PressBack();  // back resumes too
    app->Step();
    EXPECT_FALSE(PauseMenu::instance->isPaused());
    EXPECT_EQ(PauseMenu::instance->canvasGroup->alpha, 0);
    for (int i = 0; i < 3 && playing(); ++i) ASSERT_TRUE(SteerOneJumpByKeys());
    EXPECT_TRUE(playing());
    EXPECT_GT(gm()->bounceCount, bounces);
}

TEST_F(KeysAndPause, NoPauseOnTheTitleAndFocusLossPausesARun) {
    ReadyToStart();
    ASSERT_TRUE(PauseMenu::instance);
    input().PressPause();
    app->Step();
    EXPECT_FALSE(PauseMenu::instance->isPaused()) << "nothing to pause before the first tap";
    input().AddSource(&controls);
    controls.Tap();
    ASSERT_TRUE(StepUntil([&] { return gm()->gameIsStarted; }, 10));
    world().onApplicationFocus.Invoke(false);
    EXPECT_TRUE(PauseMenu::instance->isPaused());
}

TEST_F(KeysAndPause, QuitToTitleEndsTheRunWithItsResultsAndNeverLeavesTheClockStopped) {
    Begin();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(SteerOneJumpByKeys());
    const int score = gm()->point;
    ASSERT_GT(score, 0);
    input().PressPause();
    app->Step();
    PauseMenu::instance->QuitToTitle();
    ASSERT_EQ(ended().size(), 1u);
    EXPECT_EQ(ended()[0].ending, RunEnding::Quit);
    EXPECT_EQ(ended()[0].score, score);
    EXPECT_FALSE(rt::Time::paused());
    // The next run comes up as usual.
    ASSERT_TRUE(StepUntil(
        [&] { return gm() && gm()->SpawnStartPlatformsDONE && !gm()->isGameOver; }, 1500));
    EXPECT_FALSE(rt::Time::paused());
}

// On a touch screen a resume waits for a finger: the clock stays stopped under "Tap to
// resume" (a pause meanwhile brings the panel back), and the finger that comes down starts it.
TEST_F(KeysAndPause, OnTouchScreensAResumeWaitsForAFinger) {
    struct Reset {
        ~Reset() { PauseMenu::tapToResume = false; }
    } reset;
    PauseMenu::tapToResume = true;
    Begin();
    ASSERT_TRUE(SteerOneJumpByKeys());
    PauseMenu* menu = PauseMenu::instance;
    input().PressPause();
    app->Step();
    ASSERT_TRUE(menu->isPaused());
    const float gameTime = rt::Time::time();
    menu->Resume();
    for (int i = 0; i < 60; ++i) app->Step();
    EXPECT_TRUE(menu->isPaused() && menu->waitsForTap());
    EXPECT_EQ(rt::Time::time(), gameTime);
    EXPECT_EQ(menu->canvasGroup->alpha, 0);
    EXPECT_TRUE(menu->resumeHint->activeSelf());

    input().PressPause();  // paused again while waiting: the panel, not the hint
    app->Step();
    EXPECT_EQ(menu->canvasGroup->alpha, 1);
    EXPECT_FALSE(menu->resumeHint->activeSelf());
    menu->Resume();
    app->Step();
    EXPECT_EQ(rt::Time::time(), gameTime);

    input().PushTouch(0, rt::TouchPhase::Down, 270, 600);
    app->Step();
    EXPECT_FALSE(menu->isPaused());
    EXPECT_FALSE(menu->resumeHint->activeSelf());
    app->Step();
    EXPECT_GT(rt::Time::time(), gameTime);
    input().PushTouch(0, rt::TouchPhase::Up, 270, 600);
    app->Step();
}

}  // namespace
