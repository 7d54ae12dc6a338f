#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/autoplay.h"
#include "core/util.h"
#include "level/pool_manager.h"
#include "platform/runtime/world.h"
#include "run_fixture.h"
#include "shell/canvas_menu_manager.h"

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
    // The reload is told by the scene count: a new controller may sit where the old one was.
    const int loadsBefore = world().scenes().loadCount();
    const int diamondsBefore = Util::GetDiamond();
    Tap();
    while (playing()) LandAt(0);
    EXPECT_TRUE(gm()->stopAnimFromChallenge);
    EXPECT_EQ(GlobalVariable::ENDLESS_LEVEL(), 2);
    // Paid at once, with the level; the counter catches up as the diamonds fly in on the
    // real clock while the game is frozen.
    const int paid = Util::GetDiamond();
    auto shown = [] { return std::stoi(CanvasMenuManager::instance->diamondText->text); };
    EXPECT_EQ(shown(), paid - 20);
    app->StepSeconds(1.5);
    EXPECT_GT(shown(), paid - 20);
    EXPECT_LT(shown(), paid);
    app->StepSeconds(2.0);
    EXPECT_EQ(shown(), paid);

    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }));
    EXPECT_EQ(ended()[0].ending, RunEnding::LevelPassed);
    EXPECT_EQ(ended()[0].bounces, 30);
    EXPECT_EQ(ended()[0].level, 1);
    EXPECT_EQ(Util::GetDiamond(), diamondsBefore + ended()[0].diamondsGained);
    EXPECT_GE(ended()[0].diamondsGained, 20);

    ASSERT_TRUE(StepUntil([&] {
        return world().scenes().loadCount() > loadsBefore && gm() && gm()->SpawnStartPlatformsDONE;
    }));
    EXPECT_EQ(GlobalVariable::GetNumberOfPlatformRaceMode(), 40);
    EXPECT_FALSE(gm()->gameIsStarted);
    EXPECT_EQ(CountActive(world().roots(), "PlayerSphere"), 1);
    EXPECT_EQ(CountActive(world().roots(), "PlayerShadow"), 1);
}

}  // namespace

namespace {

bool AnyFlagShown() {
    for (Platform* p : PoolManager::instance->platforms)
        if (p && p->gameObject()->activeInHierarchy() && p->showsFlag) return true;
    return false;
}

// Grid level 20: 100 points, classic game. Level 1's road would end at platform 30; a counting
// challenge's road has no end, so only the rule can finish this run.
TEST_F(RunTest, ACountingChallengeRunsPastTheLevelsFlagAndEndsByItsRuleOnly) {
    ReadyToStart();
    LaunchChallenge(20);
    const int n = GlobalVariable::GetNumberOfPlatformRaceMode();
    ASSERT_EQ(n, 30);
    input().AddSource(
        std::make_unique<Autoplayer>(AutoplayMode::Perfect, ContinueChoice::Decline, 1, 540, 960));
    ASSERT_TRUE(StepUntil([&] { return !playing() || gm()->result.bounces > n + 10; }, 60 * 60));
    ASSERT_TRUE(playing());
    EXPECT_FALSE(AnyFlagShown());
    EXPECT_GT(GlobalVariable::listPlatform.size(), 10u);  // the road keeps being laid ahead
    EXPECT_EQ(gm()->point, 0);                            // the challenge keeps its own count

    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 60 * 60));
    const RunResult& r = ended()[0];
    EXPECT_TRUE(r.ending == RunEnding::ChallengeSolved || r.ending == RunEnding::ChallengeFailed)
        << RunEndingName(r.ending);
    EXPECT_EQ(r.mode, "challenge");
    EXPECT_EQ(r.level, 20);
    EXPECT_GT(r.bounces, n + 10);
    EXPECT_EQ(r.diamondsGained, r.ending == RunEnding::ChallengeSolved ? 20 : 0);
    EXPECT_EQ(GlobalVariable::ENDLESS_LEVEL(), 1);  // a challenge is no passed level
}

}  // namespace
