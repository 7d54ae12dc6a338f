#include <gtest/gtest.h>

#include "run_fixture.h"
#include "shell/canvas_menu_manager.h"

namespace {

TEST_F(RunTest, AJumpLandsExactlyOnePlatformAhead) {
    ReadyToStart();
    Tap();
    for (int k = 1; k <= 3; ++k) {
        Platform* to = target();
        EXPECT_FLOAT_EQ(to->transform()->position().z, 5.0f * k);
        LandAt(0);
        const rt::Vec3 body = gm()->playerParent->position();
        EXPECT_NEAR(body.z, 5.0f * k, 1e-4f);
        EXPECT_NEAR(body.y, to->transform()->position().y, 1e-4f);
        EXPECT_FLOAT_EQ(target()->transform()->position().z, 5.0f * (k + 1));
    }
    EXPECT_EQ(gm()->result.bounces, 3);
}

// Plain landings are worth the combo; each perfect raises it first; a missed target resets it.
TEST_F(RunTest, PerfectsPlainLandingsAndABrokenComboScore) {
    struct Landing {
        bool target;
        float dx;
        int points;
    };
    const Landing landings[] = {
        {false, 0, 1}, {true, 0, 2},    {true, 0, 3},  {true, 0, 4},
        {false, 0, 4}, {true, 1.3f, 1}, {false, 0, 1},
    };
    ReadyToStart();
    Tap();
    for (const Landing& l : landings) {
        if (l.target) ShowTarget(target());
        const int before = gm()->point;
        LandAt(l.dx);
        ASSERT_FALSE(gm()->fallInProgress);
        EXPECT_EQ(gm()->point - before, l.points) << "target " << l.target << " dx " << l.dx;
        EXPECT_EQ(CanvasMenuManager::instance->pointText->text, std::to_string(gm()->point));
    }
    EXPECT_EQ(gm()->result.perfects, 3);
}

// The fifth perfect in a row starts the combo rush: double game speed for 4 s of real time.
TEST_F(RunTest, TheFifthPerfectInARowStartsAFourSecondRushAtDoubleSpeed) {
    ReadyToStart();
    Tap();
    for (int k = 1; k <= 4; ++k) {
        ShowTarget(target());
        LandAt(0);
        ASSERT_FALSE(gm()->fallInProgress);
        EXPECT_FLOAT_EQ(rt::Time::timeScale(), 1.0f) << "perfect " << k;
    }
    ShowTarget(target());
    LandAt(0);
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 2.0f);
    const float started = rt::Time::realtimeSinceStartup();
    while (rt::Time::timeScale() == 2.0f && rt::Time::realtimeSinceStartup() - started < 6.0f)
        app->Step();
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 1.0f);
    EXPECT_NEAR(rt::Time::realtimeSinceStartup() - started, 4.0f, 0.2f);
}

// A slow or fast challenge keeps its own speed once the rush is over.
class ChallengeRushTest : public RunTest, public ::testing::WithParamInterface<float> {};

TEST_P(ChallengeRushTest, TheRushGivesBackTheChallengesSpeed) {
    const float speed = GetParam();
    ReadyToStart();
    LaunchChallenge(speed > 1 ? 22 : 23);  // reach 100 points, fast or slow
    Tap();
    LandAt(0);
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), speed);
    gm()->DOComboTrigger();
    app->Step();
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 2.0f);
    app->StepSeconds(4.2);
    ASSERT_TRUE(playing());
    EXPECT_FALSE(gm()->comboRush);
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), speed);
}

INSTANTIATE_TEST_SUITE_P(FastAndSlow, ChallengeRushTest, ::testing::Values(1.5f, 0.5f));

}  // namespace
