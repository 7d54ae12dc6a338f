#include "scoring/bonus_manager.h"

#include <gtest/gtest.h>

#include "app/challenge_selection.h"
#include "core/listener_manager.h"
#include "scoring_fixture.h"

namespace {

using BonusPlanTest = ScoringTest;

struct PlanCase {
    int startCount, bonusCount;  // before this game's load
    int lo, hi;                  // the planned platform lies in [lo, hi); -1, -1: none
    const char* letter;
};

// The platform table by games started (counted at load) and letters taken.
TEST_F(BonusPlanTest, TheLetterIsPlannedByGamesStartedAndLettersTaken) {
    const PlanCase cases[] = {
        {0, 0, -1, -1, "B"},      {1, 0, 30, 50, "B"},    {3, 1, -1, -1, "O"},
        {4, 1, 50, 70, "O"},      {29, 2, 150, 300, "N"}, {149, 3, 300, 600, "U"},
        {399, 4, 600, 1000, "S"}, {1998, 5, -1, -1, ""},  {1999, 5, 1000, 2000, ""},
        {5000, 6, -1, -1, ""},
    };
    for (const PlanCase& c : cases) {
        Ready(c.startCount, c.bonusCount);
        SCOPED_TRACE(c.startCount);
        const int at = bm()->platformPositiontoShow;
        if (c.lo < 0) {
            EXPECT_EQ(at, -1);
        } else {
            EXPECT_GE(at, c.lo);
            EXPECT_LT(at, c.hi);
        }
        EXPECT_EQ(bm()->letterToShow, c.letter);
    }
}

TEST_F(BonusPlanTest, NoLetterInTheFirstFourGamesThenBInEveryRunUntilTaken) {
    for (int before = 0; before < 4; ++before) {
        Ready(before, 0);
        EXPECT_FALSE(bm()->canShow) << "game " << before + 1;
    }
    for (int before = 4; before < 12; ++before) {
        Ready(before, 0);
        EXPECT_TRUE(bm()->canShow) << "game " << before + 1;
        EXPECT_EQ(bm()->letterToShow, "B");
    }
}

// From the second letter on a planned letter only shows with the table's chance.
TEST_F(BonusPlanTest, LaterLettersShowWithTheirChance) {
    Ready(14, 1);  // game 15, one letter taken: four runs in five
    int shown = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) shown += bm()->Show() ? 1 : 0;
    EXPECT_NEAR(double(shown) / n, 0.8, 0.03);
    Saved::startCount.Set(14);
    EXPECT_FALSE(bm()->Show());  // before the fifteenth game, never
    Saved::startCount.Set(700);
    Saved::BONUS_COUNT.Set(6);
    for (int i = 0; i < 200; ++i) ASSERT_FALSE(bm()->Show());  // after the sixth, never again
}

// A taken letter lights its place in the row; the next run's row shows it and dims the rest.
TEST_F(BonusPlanTest, TheLetterRidesItsPlatformIsTakenByTheBallAndLightsTheRow) {
    int collected = 0;
    struct Hear {
        int* n;
        void On() { ++*n; }
    } hear{&collected};
    Ready(4, 0, {{"ENDLESS_LEVEL", 3}});
    ListenerManager::onCollectBonus->AddListener<&Hear::On>(&hear);
    const int at = bm()->platformPositiontoShow;
    Tap();
    ASSERT_TRUE(HopUntil([] { return LetterAhead() != nullptr; }));
    Platform* carrier = LetterAhead();
    EXPECT_EQ(carrier->bonus->text, "B");
    EXPECT_NEAR(carrier->transform()->position().z, 5.0f * float(at - 1), 1e-3f);  // from 0
    EXPECT_FALSE(carrier->diamondShowing() || carrier->targetShowing() || carrier->spikeShowing());
    ASSERT_TRUE(HopUntil([&] { return collected > 0 || !carrier->letterShowing(); }));
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(Saved::BONUS_COUNT.Get(), 1);
    EXPECT_FALSE(bm()->alreadyShow);
    // The letter lights up in the row while it pulses.
    EXPECT_TRUE(HopUntil([&] { return bm()->b->color.a >= 1.0f; }, 5));
    ListenerManager::onCollectBonus->RemoveListener<&Hear::On>(&hear);

    // Next game: no letter yet for "O" (fewer than fifteen games), the row shows "B" lit.
    Ready(Saved::startCount.Get(), Saved::BONUS_COUNT.Get());
    EXPECT_FALSE(bm()->canShow);
    Tap();
    app->StepSeconds(1);
    const auto row = Row();
    EXPECT_FLOAT_EQ(row[0]->color.a, 1.0f);
    for (size_t k = 1; k < row.size(); ++k) EXPECT_FLOAT_EQ(row[k]->color.a, bm()->alpha) << k;
    for (rt::Text* t : row) EXPECT_NEAR(t->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(BonusPlanTest, ALetterNotTakenIsPlannedAgainNextRunWithTheCountUnchanged) {
    Ready(9, 0);
    ASSERT_TRUE(bm()->canShow);
    Tap();
    LandAt(30);  // into the void before platform 30
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }));
    Ready(Saved::startCount.Get(), Saved::BONUS_COUNT.Get());
    EXPECT_EQ(Saved::BONUS_COUNT.Get(), 0);
    EXPECT_TRUE(bm()->canShow);
    EXPECT_GE(bm()->platformPositiontoShow, 30);
    EXPECT_LT(bm()->platformPositiontoShow, 50);
}

TEST_F(BonusPlanTest, PastTheFifthLetterAnEmptyLabelRaisesTheCountToSixThenNothing) {
    Ready(1999, 5);
    EXPECT_EQ(bm()->letterToShow, "");
    ListenerManager::onCollectBonus->Invoke();  // the ball takes the empty label
    EXPECT_EQ(Saved::BONUS_COUNT.Get(), 6);
    bm()->Refresh();
    EXPECT_EQ(bm()->platformPositiontoShow, -1);
    EXPECT_FALSE(bm()->canShow);
}

TEST_F(BonusPlanTest, NoLetterAndNoRowInRaceModeOrACountingChallenge) {
    // Race mode: the plan may exist, but no platform carries it and the row stays down.
    Ready(10, 2, {{"IS_RACE_MODE", 1}});
    Tap();
    EXPECT_TRUE(HopUntil([] { return LetterAhead() != nullptr; }, 60) == false);
    for (rt::Text* t : Row()) EXPECT_EQ(t->transform()->localScale().x, 0.0f);
}

// `--challenge 36` (only perfects, 100 platforms) launches after the load has planned the
// letter, as the game does: "B" is due in every run at this count, yet none may come.
TEST_F(BonusPlanTest, ACountingChallengeLaunchedAfterTheLoadGetsNoLetterAndNoRow) {
    AppConfig cfg;
    cfg.setPrefs = {{"startCount", 9}, {"BONUS COUNT", 0}};
    Start(std::move(cfg));
    ChallengeSelection::Install(world(), {36, CHALLENGE_CAMERA::NORMAL});
    ASSERT_TRUE(StepUntil([&] {
        return gm() && gm()->SpawnStartPlatformsDONE && gm()->canContinueStart && bm() &&
               Saved::startCount.Get() == 10 && !ChallengeSelection::Pending();
    }));
    PastTheFirstCover();
    ASSERT_TRUE(Challenge::IsCountingChallenge());
    Tap();
    const int past = bm()->platformPositiontoShow + 5;
    ASSERT_GT(past, 30);
    bool letter = false;
    EXPECT_TRUE(HopUntil([&] {
        letter = letter || LetterAhead() != nullptr;
        return GlobalVariable::platformCount > past;  // the road is laid past the planned one
    }));
    EXPECT_FALSE(letter);
    EXPECT_EQ(Saved::BONUS_COUNT.Get(), 0);
    for (rt::Text* t : Row()) EXPECT_EQ(t->transform()->localScale().x, 0.0f);
}

}  // namespace
