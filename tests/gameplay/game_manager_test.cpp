#include <gtest/gtest.h>

#include <cmath>

#include "app/autoplay.h"
#include "core/listener_manager.h"
#include "platform/render/camera.h"
#include "run_fixture.h"
#include "shell/canvas_menu_manager.h"

namespace {
int gameStarts = 0;
void CountStart() {
    ++gameStarts;
}
}  // namespace

TEST_F(RunTest, FirstTouchStartsTheRunOnce) {
    ReadyToStart();
    gameStarts = 0;
    ListenerManager::onGameStart->AddListener(&CountStart);
    EXPECT_FALSE(gm()->gameIsStarted);
    Tap();
    EXPECT_TRUE(gm()->gameIsStarted);
    Tap();
    app->StepSeconds(0.2);
    EXPECT_EQ(gameStarts, 1);
    EXPECT_EQ(app->kit().gamesStarted, 1);
}

TEST_F(RunTest, PerfectAutoplayerPassesLevelOneThroughRealGestures) {
    ReadyToStart();
    input().AddSource(
        std::make_unique<Autoplayer>(AutoplayMode::Perfect, ContinueChoice::Decline, 1, 540, 960));
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 60 * 60));
    EXPECT_EQ(ended()[0].ending, RunEnding::LevelPassed);
    EXPECT_EQ(ended()[0].bounces, 30);
    EXPECT_EQ(ended()[0].diamondsGained >= 20, true);
    EXPECT_EQ(GlobalVariable::ENDLESS_LEVEL(), 2);
}

// A tap the moment the road is laid starts the run before the title has come in.
TEST_F(RunTest, AnEarlyFirstTapKeepsTheTitleAway) {
    ReadyToStart();
    Tap();
    // Long enough for every scale tween to end, short enough that the unsteered ball is still
    // in play (a fall would scale the score away again).
    app->StepSeconds(1.2);
    ASSERT_FALSE(gm()->isGameOver);
    auto* menu = CanvasMenuManager::instance;
    for (rt::SceneObject* c : menu->centerButtonParent->gameObject()->children())
        EXPECT_TRUE(!c->activeInHierarchy() || c->transform().localScale().x < 0.01f) << c->name;
    EXPECT_LT(menu->tutoAtStart->transform()->localScale().x, 0.01f);
    EXPECT_NEAR(menu->scoreInGame->transform()->localScale().x, 1, 1e-3f);
}

// The gain of a drag: pixels x world units per pixel x 1.5 x the screen's steering gain.
TEST_F(RunTest, ADragOfAHundredPixelsMovesTheTargetByTheSteeringGain) {
    ReadyToStart();
    Tap();
    gm()->ratioScreenToWorldX = 0.01f;
    gm()->ratioWidth = 3;
    const float y = 600, x0 = 200;
    input().PushTouch(0, rt::TouchPhase::Down, x0, y);
    app->Step();
    const float started = x0 + input().swipeStartDistancePx() + 1;
    input().PushTouch(0, rt::TouchPhase::Move, started, y);
    app->Step();
    const float bodyX = gm()->playerParent->position().x;
    input().PushTouch(0, rt::TouchPhase::Move, started + 100, y);
    app->Step();
    EXPECT_NEAR(gm()->currentTarget.x - bodyX, 4.5f, 1e-3f);
    // One step a frame after the last: t = 5, so the body goes target - v + v e^-t, v = 4.5 / 5.
    EXPECT_NEAR(gm()->playerParent->position().x - bodyX, 4.5f - 0.9f + 0.9f * std::exp(-5.0f),
                1e-3f);
    // A second finger's drag does not steer.
    const rt::Vec3 before = gm()->playerParent->position();
    input().PushTouch(1, rt::TouchPhase::Down, 400, y);
    input().PushTouch(1, rt::TouchPhase::Move, 400 + input().swipeStartDistancePx() + 80, y);
    app->Step();
    EXPECT_EQ(gm()->playerParent->position().x, before.x);
}

// Grid level 2 is a fast game: the whole run plays at 1.5, and closing the challenge brings
// the clock back to 1.
TEST_F(RunTest, AFastChallengeRunsTheGameClockAtOneAndAHalf) {
    ReadyToStart();
    LaunchChallenge(2);
    EXPECT_EQ(rt::Time::timeScale(), 1.5f);
    Tap();
    LandAt(0);
    LandAt(0);
    EXPECT_EQ(rt::Time::timeScale(), 1.5f);
    Challenge::instance->CloseChallenge();
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
}

// The orthographic kind is the run's camera from the selection on, through the jumps.
TEST_F(RunTest, TheOrthographicKindKeepsTheRunsCameraOrthographic) {
    ReadyToStart();
    rt::Camera* cam = rt::Camera::main();
    ASSERT_TRUE(cam);
    EXPECT_FALSE(cam->orthographic);
    LaunchChallenge(79, CHALLENGE_CAMERA::CAMERA_ORTHO);
    EXPECT_TRUE(cam->orthographic);
    Tap();
    LandAt(0);
    LandAt(0);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_TRUE(playing());
}

// The start road is laid once per scene load: the mode and challenge announced while the
// scene settles shape the start-up's road instead of laying roads of their own. A run reports
// its start twice (road laid, first touch).
TEST_F(RunTest, TheStartRoadIsLaidOnceAndARunReportsItsStartTwice) {
    ReadyToStart();
    auto starts = [&] {
        int n = 0;
        for (auto& e : analytics.events) n += e.name == "OnGameStart";
        return n;
    };
    EXPECT_EQ(starts(), 1);
    app->StepSeconds(1);  // the title settles
    EXPECT_EQ(starts(), 1);
    Tap();
    EXPECT_EQ(starts(), 2);
}

// The steering gain follows the portrait play area: a landscape window steers like a portrait
// one of its height, not like a phone as wide as the window.
TEST_F(RunTest, TheSteeringGainFollowsThePortraitPlayArea) {
    ReadyToStart();
    rt::DeviceInfo& d = app->device();
    struct Case {
        int w, h;
        float dpi, gain;
    };
    const Case cases[] = {
        {540, 960, 160, 2.0f},                    // a small phone: the lower bound
        {1080, 1920, 160, 1080 / 160.0f / 2.3f},  // wide enough to count its inches
        {1920, 1080, 160, 2.0f},                  // landscape: 607 px of play area
        {3840, 2160, 160, 2160 * 9 / 16.0f / 160.0f / 2.3f},
        {2160, 3840, 160, 4.0f},  // the upper bound
    };
    for (const Case& c : cases) {
        d.screenWidth = c.w, d.screenHeight = c.h, d.dpi = c.dpi;
        gm()->ScreenInch();
        EXPECT_NEAR(gm()->ratioWidth, c.gain, 1e-4f) << c.w << "x" << c.h;
    }
}
