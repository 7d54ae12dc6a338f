/*
 * Checks how a race field is set up and ranked: where bots stand, which may speed up, and how z
 * decides the rank. Set-up hands bots out over several frames in a routine on the run controller.
 * Tests that need the full field use the fixture's waiting InitRace, the others call the field's
 * own.
 */
#include "race/race_field.h"

#include "race_fixture.h"

namespace {

class RaceFieldTest : public RaceTest {};

TEST_F(RaceFieldTest, BotsStartEveryThirdRowAheadAndEveryFourthMayBoost) {
    StartRace({{"IS_RACE_MODE", 1}, {"RACE_LEVEL", 7}});  // bot 8 far from the finish
    InitRace(9);
    // Nine bots and the ball.
    ASSERT_EQ(field()->listRace.size(), 10u);
    for (int i = 0; i < 9; ++i) {
        Bot* b = BotWithIndex(i);
        ASSERT_NE(b, nullptr) << i;
        // Bot 8, for example, starts on row 3 * 8 + 1 = 25, at z 125.
        EXPECT_EQ(b->count, 3 * i + 1);
        EXPECT_FLOAT_EQ(b->transform()->position().z, 5.0f * float(3 * i + 1));
        EXPECT_EQ(b->canSpeedUp, i % 4 == 0) << i;
    }
    // The ball at the start is behind every bot.
    EXPECT_EQ(field()->PlayerRanking()->last_rank, 10);
    EXPECT_EQ(BotWithIndex(8)->gameObject()->GetComponent<Ranking>()->last_rank, 1);
}

TEST_F(RaceFieldTest, EqualZRacersShareTheTopTwoRanksAndTheOneBehindIsThird) {
    StartRace();
    InitRace(2);
    Bot* a = BotWithIndex(0);
    Bot* b = BotWithIndex(1);
    SetBallZ(40);
    a->transform()->SetPosition({0, 0, 55});
    b->transform()->SetPosition({3, 0, 55});
    field()->UpdateRanking();
    EXPECT_EQ(field()->PlayerRanking()->last_rank, 3);
    const int ra = a->gameObject()->GetComponent<Ranking>()->last_rank;
    const int rb = b->gameObject()->GetComponent<Ranking>()->last_rank;
    // Either of the tied bots may come first, so the pair is compared by its smaller and larger
    // rank.
    EXPECT_EQ(std::min(ra, rb), 1);
    EXPECT_EQ(std::max(ra, rb), 2);
}

TEST_F(RaceFieldTest, OutsideRacesNoBotIsHandedOut) {
    StartRace();
    InitRace(3);
    GlobalVariable::isRaceMode(false);
    field()->InitRace(gm(), false);
    EXPECT_TRUE(ActiveBots().empty());
    for (Bot* b : PoolManager::instance->bots) EXPECT_FALSE(b->canSpeedUp);
}

TEST_F(RaceFieldTest, StoppingTheRunControllersRoutinesStopsTheSetUp) {
    StartRace();
    rm()->numOfBotsToSpawn = 5;
    field()->InitRace(gm(), false);
    app->Step();
    gm()->StopAllRoutines();  // as a fall does
    // At one bot a frame, ten frames would have been enough for all five had the routine gone on.
    for (int i = 0; i < 10; ++i) app->Step();
    EXPECT_LT(ActiveBots().size(), 5u);
    EXPECT_EQ(field()->numOfRacer, 0);
}

}  // namespace
