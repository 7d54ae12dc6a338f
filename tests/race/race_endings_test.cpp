#include "race/race_endings.h"

#include "../gameplay/run_fixture.h"
#include "core/saved_state.h"
#include "race_fixture.h"

namespace {

class RaceEndingsTest : public RaceTest {
  protected:
    // Puts bot 0 on the last row and lets it hop past it.
    Bot* FinishABot() {
        InitRace(2);
        Bot* bot = BotWithIndex(0);
        // Bot 0 starts on row 1, so writing the finish row into its count skips the race and lets
        // one PlayerMove end it.
        bot->count = GlobalVariable::GetNumberOfPlatformRaceMode();
        bot->PlayerMove();
        return bot;
    }
    rt::Vec3 CameraPos() { return RaceScene::camera->transform().position(); }
};

TEST_F(RaceEndingsTest, ABotFinishingFirstCountsALossAndFliesTheCameraToTheFlag) {
    StartRace();
    const int n = GlobalVariable::GetNumberOfPlatformRaceMode();
    RaceScene::flag = Lay(n, 2, 4);
    FinishABot();
    EXPECT_FLOAT_EQ(Saved::GameOverRaceCount.Get(), 1.0f);
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 0.0f);
    // The callback comes after the flight, so it must still be at zero here and reach one after
    // the 1.1 seconds below.
    EXPECT_EQ(RaceScene::gameOverCalls, 0);
    StepSeconds(1.1);
    const rt::Vec3 c = CameraPos();
    EXPECT_NEAR(c.x, 2.0f, 1e-3);
    EXPECT_NEAR(c.y, 4.0f + 6.4f, 1e-3);
    // Rows are 5 units apart: with 90 rows the camera stops at 5 * 90 - 13.22 = 436.78.
    EXPECT_NEAR(c.z, 5.0f * float(n) - 13.22f, 1e-3);
    EXPECT_EQ(RaceScene::gameOverCalls, 1);
    EXPECT_TRUE(RaceScene::lastGameOverFall);
}

TEST_F(RaceEndingsTest, WithoutAFlagPlatformYetTheCameraFliesToTheFinishRowAndTheRunEnds) {
    StartRace();
    const int n = GlobalVariable::GetNumberOfPlatformRaceMode();
    Lay(n - 12, -1.5f, 3);  // the road laid so far ends twelve rows short of the flag
    FinishABot();
    StepSeconds(1.1);
    const rt::Vec3 c = CameraPos();
    // x and y come from the last platform laid, but z comes from the finish row, 60 units further
    // on.
    EXPECT_NEAR(c.x, -1.5f, 1e-3);
    EXPECT_NEAR(c.y, 3.0f + 6.4f, 1e-3);
    EXPECT_NEAR(c.z, 5.0f * float(n) - 13.22f, 1e-3);
    EXPECT_EQ(RaceScene::gameOverCalls, 1);
}

TEST_F(RaceEndingsTest, ASecondBotFinishingInTheSameRunCountsNothingMore) {
    StartRace();
    FinishABot();
    Bot* other = BotWithIndex(1);
    other->count = GlobalVariable::GetNumberOfPlatformRaceMode();
    // No time is stepped since the first bot finished, so this second finish arrives while the
    // first ending is still pending.
    other->PlayerMove();
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Saved::GameOverRaceCount.Get(), 1.0f);
    EXPECT_EQ(RaceScene::gameOverCalls, 1);
}

TEST_F(RaceEndingsTest, LossesInARowAddUp) {
    StartRace({{"IS_RACE_MODE", 1}, {"RACE_LEVEL", 3}, {"GameOverRaceCount", 2.0f}});
    FinishABot();
    EXPECT_FLOAT_EQ(Saved::GameOverRaceCount.Get(), 3.0f);
}

TEST_F(RaceEndingsTest, OnlyTheLeaderWins) {
    StartRace();
    InitRace(2);
    EXPECT_FALSE(RaceEndings::PlayerIsFirst());
    SetBallZ(100);
    field()->UpdateRanking();
    EXPECT_TRUE(RaceEndings::PlayerIsFirst());
    RaceEndings::SetRaceText("YOU WIN");
    EXPECT_EQ(rm()->textNumRace->text, "YOU WIN");
}

// The whole game after three losses in a row: the ball touches down on the flag first (the
// jump's end-of-road test calls SuccessRace), and the run ends won.
TEST_F(RunTest, AWonRaceClearsTheLossesInARowAndStoresTheNextRaceLevel) {
    AppConfig cfg;
    cfg.setPrefs = {{"IS_RACE_MODE", 1}, {"RACE_LEVEL", 1}, {"GameOverRaceCount", 3.0f}};
    ReadyToStart(std::move(cfg));
    Tap();
    app->StepSeconds(1);
    EXPECT_FLOAT_EQ(Saved::GameOverRaceCount.Get(), 3.0f);
    gm()->SuccessRace();
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 60 * 10));
    EXPECT_EQ(ended()[0].ending, RunEnding::RaceWon);
    EXPECT_FLOAT_EQ(Saved::GameOverRaceCount.Get(), 0.0f);
    EXPECT_EQ(app->prefs().GetInt("RACE_LEVEL", 0), 2);
}

}  // namespace
