/*
 * Checks that the race's hooks, once linked to the game, read the platforms' own fields and the
 * challenge types.
 */
#include "race/race_wiring.h"

#include "challenges/challenge_level.h"
#include "race_fixture.h"

namespace {

class RaceWiringTest : public RaceTest {};

TEST_F(RaceWiringTest, TheRaceReadsSidePlatformsFlagsAndChallengeTypesFromTheGame) {
    StartRace();
    // Must follow StartRace, which installs the fixture's hooks; until this call Linked reads the
    // fixture's map, not racePlatformLinked.
    RaceWiring::LinkRoadAndChallenges();
    Platform* main = Lay(3);
    Platform* side = Lay(3, 5);
    main->racePlatformLinked = side;
    EXPECT_EQ(RaceLinks::Linked(main), side);
    EXPECT_EQ(RaceLinks::Linked(side), nullptr);
    EXPECT_FALSE(RaceLinks::FlagShowing(main));
    main->showsFlag = true;
    EXPECT_TRUE(RaceLinks::FlagShowing(main));
    EXPECT_FALSE(RaceLinks::PerfectShowing(side));
    EXPECT_FALSE(RaceLinks::ChallengeRuns());
    ChallengeLevel none;
    EXPECT_TRUE(RaceLinks::TypeIsNone(&none));
}

}  // namespace
