#include <gtest/gtest.h>

#include <functional>

#include "core/util.h"
#include "platform/runtime/world.h"
#include "run_fixture.h"

namespace {

int CountActive(const std::vector<rt::SceneObject*>& objects, const std::string& name) {
    int n = 0;
    for (rt::SceneObject* o : objects) {
        if (!o->activeInHierarchy()) continue;
        n += o->name == name;
        n += CountActive(o->children(), name);
    }
    return n;
}

TEST_F(RunTest, PassingALevelPaysStoresTheNextLevelAndReloadsIntoItsLongerRoad) {
    ReadyToStart();
    GameManager* first = gm();
    const int diamondsBefore = Util::GetDiamond();
    Tap();
    while (playing()) LandAt(0);
    EXPECT_TRUE(gm()->stopAnimFromChallenge);
    EXPECT_EQ(GlobalVariable::ENDLESS_LEVEL(), 2);
    // The diamonds come one by one on the real clock while the game is frozen.
    const int atFlag = gm()->diamond;
    app->StepSeconds(1.5);
    EXPECT_GT(gm()->diamond, atFlag);
    EXPECT_LT(gm()->diamond, atFlag + 20);

    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }));
    EXPECT_EQ(ended()[0].ending, RunEnding::LevelPassed);
    EXPECT_EQ(ended()[0].bounces, 30);
    EXPECT_EQ(ended()[0].level, 1);
    EXPECT_EQ(Util::GetDiamond(), diamondsBefore + ended()[0].diamondsGained);
    EXPECT_GE(ended()[0].diamondsGained, 20);

    ASSERT_TRUE(StepUntil([&] { return gm() && gm() != first && gm()->SpawnStartPlatformsDONE; }));
    EXPECT_EQ(GlobalVariable::GetNumberOfPlatformRaceMode(), 40);
    EXPECT_FALSE(gm()->gameIsStarted);
    EXPECT_EQ(CountActive(world().roots(), "PlayerSphere"), 1);
    EXPECT_EQ(CountActive(world().roots(), "PlayerShadow"), 1);
}

}  // namespace
