// Keys steer a real run, and the pause panel stops the game clock without losing anything.
#include "shell/pause_menu.h"

#include "../gameplay/run_fixture.h"
#include "core/global_variable.h"
#include "platform/audio/audio_output.h"
#include "platform/input/steer_controls.h"
#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/window/screen.h"
#include "shell/sound_manager.h"

namespace {

class KeysAndPause : public RunTest {
  protected:
    // The control source is registered only once the run is ready, since the tap that starts the
    // run goes through it. The fatal assert ends this helper alone, not the test that called it.
    void Begin() {
        ReadyToStart();
        input().AddSource(&controls);
        controls.Tap();
        ASSERT_TRUE(StepUntil([&] { return gm()->gameIsStarted; }, 10));
    }
    // The input system is handed a pointer to a member of this fixture, so the source is taken out
    // before the base teardown, and only if an app exists to take it from.
    void TearDown() override {
        if (app) input().RemoveSource(&controls);
        RunTest::TearDown();
    }
    // Holds the key toward the next disc's centre, as a player would, for one jump.
    bool SteerOneJumpByKeys() {
        // A jump counts as done when the last removed platform changes. The result is also true
        // when the run has stopped, so callers that need a live run check playing() themselves.
        Platform* before = gm()->lastRemovedPlatform;
        return StepUntil(
            [&] {
                if (!playing()) return true;
                if (gm()->lastRemovedPlatform != before) return true;
                const float dx = targetX() - gm()->playerParent->position().x;
                // Both keys are set on every step, so the opposite one is released when the target
                // changes sides. An offset of 0.3 holds right alone, while 0.1 lies in the dead
                // zone and releases both.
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

// A tap of the key nudges, half a second of a hold moves the ball a little over a disc width (not
// off the road), and both are the same distance in a small, a large and a landscape window.
TEST_F(KeysAndPause, ATapNudgesAndAHoldSteersTheSameAtEveryWindowSize) {
    struct Size {
        int w, h;
    };
    float first[2] = {};
    for (Size s : {Size{540, 960}, Size{1080, 1920}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        rt::Screen::SetSize(s.w, s.h);
        AppConfig cfg;
        cfg.device.screenWidth = s.w;
        cfg.device.screenHeight = s.h;
        ReadyToStart(std::move(cfg));
        input().AddSource(&controls);
        controls.Tap();
        ASSERT_TRUE(StepUntil([&] { return gm()->gameIsStarted; }, 10));
        // Held for `seconds` (on the fixed 1/60 s clock), then let go: the sideways travel.
        auto press = [&](rt::SteerControls::Side side, int frames) {
            const float from = gm()->playerParent->position().x;
            controls.SetKey(side, true);
            for (int i = 0; i < frames; ++i) app->Step();
            controls.SetKey(side, false);
            app->Step();
            return std::fabs(gm()->playerParent->position().x - from);
        };
        const float tap = press(rt::SteerControls::kRight, 6);
        const float hold = press(rt::SteerControls::kLeft, 30);
        EXPECT_GT(tap, 0.1f) << "a tap moves the ball";
        EXPECT_LT(tap, 0.4f) << "a tap is a nudge";
        // The road's widest early steps come within a jump of 0.4 s: a hold must cover them.
        const float disc = GlobalVariable::currentScalePlatform;
        EXPECT_GT(hold, 1.0f * disc);
        EXPECT_LT(hold, 1.4f * disc) << "half a second throws the ball off the road";
        if (first[0] == 0) {
            first[0] = tap, first[1] = hold;
        } else {
            EXPECT_NEAR(tap, first[0], 0.15f * first[0]);
            EXPECT_NEAR(hold, first[1], 0.1f * first[1]);
        }
        input().RemoveSource(&controls);
    }
    rt::Screen::SetSize(540, 960);
}

TEST_F(KeysAndPause, PauseStopsTheGameClockAndResumesWhereItWas) {
    Begin();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SteerOneJumpByKeys());
    ASSERT_TRUE(PauseMenu::instance);
    input().PressPause();
    app->Step();
    ASSERT_TRUE(PauseMenu::instance->isPaused());
    EXPECT_EQ(PauseMenu::instance->canvasGroup->alpha, 1);
    // The baselines are read after the step that handled the pause press, so that step's own time
    // is not counted against the frozen clock.
    const float gameTime = rt::Time::time(), real = rt::Time::realtimeSinceStartup();
    const int bounces = gm()->bounceCount;
    const float z = gm()->playerParent->position().z;
    for (int i = 0; i < 300; ++i) app->Step();  // five seconds
    EXPECT_EQ(rt::Time::time(), gameTime);
    // At 60 steps a second, 300 steps make 5 seconds of real time; the bound of 4.9 leaves a
    // little room for rounding.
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
    // The event is raised directly and handled at once, so no step is needed before the check.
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
    // Quitting happens while the clock is stopped. The result has to be recorded within this call
    // and carry the score read before the pause, and the clock has to be released as well.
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

// No audio device could be opened: the panel says so instead of a switch that changes nothing.
TEST_F(KeysAndPause, ThePanelSaysSoundIsUnavailableWithoutADevice) {
    Begin();
    rt::Text* label = PauseMenu::instance->soundLabel.get();
    ASSERT_TRUE(label);
    auto* button = label->gameObject()->GetComponentInParent<rt::Button>();
    ASSERT_TRUE(button);
    input().PressPause();
    app->Step();
    EXPECT_EQ(label->text, "Sound: on");
    EXPECT_TRUE(button->interactable);
    input().PressPause();
    app->Step();

    rt::AudioOutput failed;  // what a machine without a sound card ends with
    failed.Open(/*silent=*/true);
    ASSERT_FALSE(failed.isOpen());
    const bool stored = SoundManager::isActivate();
    input().PressPause();
    app->Step();
    ASSERT_TRUE(PauseMenu::instance->isPaused());
    EXPECT_EQ(label->text, "Sound unavailable");
    EXPECT_FALSE(button->interactable);
    PauseMenu::instance->ToggleSound();
    EXPECT_EQ(SoundManager::isActivate(), stored) << "the stored switch is left as it was";
    EXPECT_EQ(label->text, "Sound unavailable");
}

}  // namespace
