#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saved_state.h"
#include "core/util.h"
#include "level/pool_manager.h"
#include "race/bot.h"
#include "race/race_manager.h"
#include "run_fixture.h"
#include "shell/canvas_menu_manager.h"

namespace {

class RunPaths : public RunTest {
  protected:
    // Keeps the ball over the platform it jumps to for `frames` frames.
    void RideFor(int frames) {
        for (int i = 0; i < frames && playing(); ++i) {
            SteerTo(targetX());
            app->Step();
        }
    }
    static Bot* LeadingBot() {
        Bot* lead = nullptr;
        for (Bot* b : PoolManager::instance->bots)
            if (b && b->gameObject()->activeSelf() && (!lead || b->count > lead->count)) lead = b;
        return lead;
    }
};

// The diamond waits at the top of the arc between two platforms: it is met by the in-air
// overlap, paid once, and neither the touchdown below it nor the next jump pays it again.
TEST_F(RunPaths, ADiamondMetAtTheTopOfAJumpIsCountedOnceAndTheRunGoesOn) {
    ReadyToStart();
    const int before = Util::GetDiamond();
    Tap();
    LandAt(0);
    LandAt(0);
    Platform* to = target();
    ASSERT_TRUE(to->diamond);
    ASSERT_FALSE(to->diamondShowing());  // the road's own diamonds come later
    const float fromZ = gm()->playerParent->position().z;
    SteerTo(targetX());
    to->diamond->gameObject()->SetActive(true);
    to->diamond->transform()->SetPosition(
        {targetX(), gm()->_posMoveY, fromZ + 0.5f * GameManager::kPlatformSpacing});

    rt::Vec3 metAt{};
    ASSERT_TRUE(StepUntil(
        [&] {
            metAt = gm()->playerParent->position();
            return !to->diamondShowing();
        },
        120));
    const rt::Vec3 disc = to->transform()->position();
    EXPECT_EQ(target(), to) << "met at a touchdown, not in the air";
    EXPECT_GT(metAt.y, disc.y + 1);
    EXPECT_LT(metAt.z, disc.z - 1);
    EXPECT_EQ(Util::GetDiamond(), before + 1);
    EXPECT_EQ(CanvasMenuManager::instance->diamondText->text, std::to_string(before + 1));

    ASSERT_TRUE(StepToNextJump());  // down on the diamond's own platform
    const int points = gm()->point;
    LandAt(0);
    ASSERT_TRUE(playing());
    EXPECT_GT(gm()->point, points);
    EXPECT_EQ(Util::GetDiamond(), before + 1);

    LandAt(30);
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }));
    EXPECT_EQ(ended()[0].ending, RunEnding::Fell);
    EXPECT_EQ(ended()[0].diamondsGained, 1);
    EXPECT_EQ(Util::GetDiamond(), before + 1);
}

// A bot hops past the last row while the ball is still mid-road: the run ends as a lost race,
// one more loss in a row is kept and the race level stays where it was.
TEST_F(RunPaths, ABotPastTheLastRowEndsTheRunAsALostRace) {
    AppConfig cfg;
    cfg.setPrefs = {{"IS_RACE_MODE", 1}, {"RACE_LEVEL", 2}, {"GameOverRaceCount", 1.0f}};
    ReadyToStart(std::move(cfg));
    const int n = GlobalVariable::GetNumberOfPlatformRaceMode();
    Tap();
    RideFor(60);  // every bot is hopping by now
    ASSERT_TRUE(playing());
    Bot* bot = LeadingBot();
    ASSERT_TRUE(bot);
    ASSERT_LT(bot->count, n);
    // On the last row: the hop under way ends past it.
    bot->count = n;

    bool ridden = true;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (playing() && target()) SteerTo(targetX());
            ridden = ridden && (!gm() || gm()->bounceCount <= n);
            return !ended().empty();
        },
        600));
    EXPECT_TRUE(ridden) << "the ball reached the end of the road itself";
    ASSERT_EQ(ended().size(), 1u);
    const RunResult& r = ended()[0];
    EXPECT_EQ(r.ending, RunEnding::RaceLost) << RunEndingName(r.ending);
    EXPECT_EQ(r.mode, "race");
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(r.diamondsGained, 0);
    EXPECT_EQ(app->prefs().GetInt("RACE_LEVEL", 0), 2);
    EXPECT_FLOAT_EQ(Saved::GameOverRaceCount.Get(), 2.0f);
    EXPECT_EQ(RaceManager::instance->textNumRace->text.rfind("YOU LOSE (", 0), 0u)
        << RaceManager::instance->textNumRace->text;
}

}  // namespace
