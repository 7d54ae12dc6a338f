/*
 * Checks how FormulaHelper changes bounce speed, platform width and platform placement over a run.
 * Each test starts the game scene, calls the helper directly, steps the app through game time and
 * reads the result from GlobalVariable or from the return value.
 */
#include "level/formula_helper.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "core/global_variable.h"

namespace {

class FormulaTest : public GameTest {
  protected:
    void SetUp() override {
        StartToGameScene();
        fh = FormulaHelper::instance;
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use fh
        // without a check.
        ASSERT_NE(fh, nullptr);
    }
    float speed() const { return GlobalVariable::currentSpeedBounceInSeconds; }
    FormulaHelper* fh = nullptr;
};

TEST_F(FormulaTest, BounceCurvePausesForFeverAndAContinueClimbsBackInTwentySeconds) {
    fh->TweenBounceSpeed();
    // Halfway in time is halfway in value here: (0.255 + 0.15) / 2 = 0.2025. The whole curve
    // therefore takes 65 s, and the final 40 s wait below covers the remaining 32.5.
    app->StepSeconds(32.5);
    const float half = speed();
    EXPECT_NEAR(half, (0.255f + 0.15f) / 2, 0.003f);
    fh->OnFeverModeStart();
    app->StepSeconds(5);
    EXPECT_FLOAT_EQ(speed(), half);
    fh->OnFeverModeEnd();
    fh->UpgradeSpeedBounceWithContinue();
    app->Step();
    EXPECT_NEAR(speed(), 0.255f, 0.001f);
    app->StepSeconds(20.1);
    EXPECT_NEAR(speed(), half, 0.002f);  // back where it stood, then the curve goes on
    app->StepSeconds(40);
    EXPECT_FLOAT_EQ(speed(), GlobalVariable::maxSpeedBounceInSeconds());
}

TEST_F(FormulaTest, RaceModeKeepsTheRestingSpeedExceptForBoosts) {
    GlobalVariable::isRaceMode(true);
    GlobalVariable::currentSpeedBounceInSeconds = 0.255f;
    fh->TweenBounceSpeed();
    app->StepSeconds(10);
    EXPECT_FLOAT_EQ(speed(), 0.255f);
    fh->TweenBounceSpeed_RaceMode();
    EXPECT_FLOAT_EQ(speed(), 0.15f);
    app->StepSeconds(2.4);
    EXPECT_FLOAT_EQ(speed(), 0.255f);
    // The flag is static and would outlive this test, so it is put back by hand.
    GlobalVariable::isRaceMode(false);
}

TEST_F(FormulaTest, FirstPlatformsStandNearTheCentreAndTheStartIsFlat) {
    for (int count : {0, 1}) {
        fh->spawnPlatformCount = count;
        for (int i = 0; i < 50; ++i)
            EXPECT_LE(std::fabs(fh->GetPosXmax(nullptr, nullptr, 0, 0)), 1.0f);
    }
    for (int n = 0; n < 40; ++n) EXPECT_EQ(fh->GetPositionYMove(n, 5), 0.0f);
}

TEST_F(FormulaTest, ShrinkRunsToTheSmallestWidthFasterWhenTheBallIsFaster) {
    GlobalVariable::currentSpeedBounceInSeconds = 0.15f;
    fh->DOScaleTween();
    // The nominal 26.5 s shrinks with the bounce time: 26.5 x 0.15 / 0.255 is about 15.6 s, plus
    // 0.1 s of slack.
    app->StepSeconds(26.5 * 0.15 / 0.255 + 0.1);
    EXPECT_FLOAT_EQ(GlobalVariable::currentScalePlatform, GlobalVariable::minScalePlatform);
}

}  // namespace
