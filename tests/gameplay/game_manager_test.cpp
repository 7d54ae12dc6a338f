#include <gtest/gtest.h>

#include <cmath>

#include "app/autoplay.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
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

// The autoplayer steers by the screen, so a camera that mirrors the drag would throw it off
// the discs: the inverted kind solves what the chase view solves.
TEST_F(RunTest, ThePerfectAutoplayerSolvesChallengesInTheInvertedKindToo) {
    for (int challenge : {0, 3}) {
        SCOPED_TRACE(challenge);
        ended().clear();
        ReadyToStart();
        LaunchChallenge(challenge, CHALLENGE_CAMERA::CAMERA_INVERT);
        input().AddSource(std::make_unique<Autoplayer>(AutoplayMode::Perfect,
                                                       ContinueChoice::Decline, 1, 540, 960));
        ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 60 * 60));
        EXPECT_EQ(ended()[0].ending, RunEnding::ChallengeSolved)
            << RunEndingName(ended()[0].ending);
    }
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

// The player's steering sensitivity scales the same drag: the middle step is the gain above.
class SteerSensitivityTest : public RunTest, public ::testing::WithParamInterface<int> {};

TEST_P(SteerSensitivityTest, ScalesTheDragsTarget) {
    AppConfig cfg;
    cfg.setPrefs = {{"SteerSensitivity", GetParam()}};
    ReadyToStart(std::move(cfg));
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
    const float gains[] = {0.64f, 0.8f, 1.0f, 1.25f, 1.5625f};
    EXPECT_NEAR(gm()->currentTarget.x - bodyX, 4.5f * gains[GetParam()], 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Steps, SteerSensitivityTest, ::testing::Range(0, 5));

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
    for (bool race : {false, true}) {
        GlobalVariable::isRaceMode(race);
        for (const Case& c : cases) {
            d.screenWidth = c.w, d.screenHeight = c.h, d.dpi = c.dpi;
            gm()->ScreenInch();
            // A race steers further, after the bounds.
            EXPECT_NEAR(gm()->ratioWidth, c.gain * (race ? 1.2f : 1.0f), 1e-4f)
                << c.w << "x" << c.h << (race ? " race" : "");
        }
    }
    GlobalVariable::isRaceMode(false);
}

namespace {
// How far one 60-pixel drag to the right moves the ball on screen, as a share of the play
// area's width (the camera as it stands after the step sees both places).
float DragShareOnScreen(rt::Input& in, Application& app) {
    rt::Camera* cam = rt::Camera::main();
    if (!cam) return 0;
    const float y = 600, x0 = 270;
    in.PushTouch(0, rt::TouchPhase::Down, x0, y);
    app.Step();
    const float started = x0 + in.swipeStartDistancePx() + 1;
    in.PushTouch(0, rt::TouchPhase::Move, started, y);
    app.Step();
    const float fromX = GameManager::instance->playerParent->position().x;
    in.PushTouch(0, rt::TouchPhase::Move, started + 60, y);
    app.Step();
    const rt::Vec3 to = GameManager::instance->playerParent->position();
    const float moved =
        cam->WorldToScreenPoint(to).x - cam->WorldToScreenPoint({fromX, to.y, to.z}).x;
    return moved / float(cam->pixelWidth());
}
}  // namespace

// The finger moves the ball the way it goes on screen, whatever the camera looks from, and
// by the same share of the play area; a race steers 1.2 times as far.
TEST_F(RunTest, ADragToTheRightMovesTheBallRightOnScreenWithEveryCameraKind) {
    struct Case {
        const char* name;
        CHALLENGE_CAMERA kind;
        bool race;
        float share;  // of the chase view's
    };
    const Case cases[] = {
        {"normal", CHALLENGE_CAMERA::NORMAL, false, 1.0f},
        {"inverted", CHALLENGE_CAMERA::CAMERA_INVERT, false, 1.0f},
        {"flat", CHALLENGE_CAMERA::CAMERA_ORTHO, false, 1.0f},
        {"race", CHALLENGE_CAMERA::NORMAL, true, 1.2f},
    };
    float chase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyToStart();
        if (c.race) {
            GlobalVariable::isRaceMode(true);
            ListenerManager::onRaceModeClicked->Invoke(true);
            app->Step();
        } else {
            LaunchChallenge(0, c.kind);
        }
        Tap();
        const float share = DragShareOnScreen(input(), *app);
        EXPECT_GT(share, 0.0f);
        if (chase == 0) chase = share;
        EXPECT_NEAR(share / chase, c.share, 0.1f);
    }
    GlobalVariable::isRaceMode(false);
}

// With the default counts the prompt comes due at the 11th counted start, then after 31 more,
// then after 51 more, the count starting again from 0 each time.
TEST_F(RunTest, TheRateUsPromptComesDueAtElevenThenThirtyOneThenFiftyOne) {
    ReadyToStart();
    Saved::rateus_playcount.Set(0);
    Saved::numberOfShowRateUs.Set(0);
    std::vector<int> dueAfter;
    int starts = 0;
    for (int i = 0; i < 11 + 31 + 51; ++i) {
        const int shown = Saved::numberOfShowRateUs.Get();
        gm()->RateUsIncrement();
        ++starts;
        if (Saved::numberOfShowRateUs.Get() != shown) {
            dueAfter.push_back(starts);
            starts = 0;
            EXPECT_EQ(Saved::rateus_playcount.Get(), 0);
        }
    }
    EXPECT_EQ(dueAfter, (std::vector<int>{11, 31, 51}));
}
