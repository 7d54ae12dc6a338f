/*
 * Opens the prize wheel from a full progression bar on the title screen, then checks its eight
 * segments and the payout of one spin. OpenWheel must run first in each test, since it finds the
 * bar and the wheel's helper that the checks read. A won amount goes from the picked segment to
 * the bar's rewardDiamonds, and reaches the diamond balance after the claim button is clicked.
 */
#include "economy/wheel_of_fortune_helper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../gameplay/run_fixture.h"
#include "core/debug.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "platform/ui/graphic.h"
#include "scoring/progression.h"

namespace {

class WheelOfFortuneTest : public RunTest {
  protected:
    void TearDown() override {
        RunTest::TearDown();
        // The flag is global, so without this reset it would stay on for tests that run later in
        // the same process.
        Debug::FORCE_ACTIVATE_WHEEL_OF_FORTUNE = false;
    }
    // The title screen with a full bar at this level; the wheel opened.
    void OpenWheel(int level) {
        AppConfig cfg;
        cfg.flags = {{"FORCE_ACTIVATE_WHEEL_OF_FORTUNE", true}};
        cfg.setPrefs = {{"Progression_Level", level}, {"_Cumulated_Score", 500 * level + 1}};
        ReadyToStart(std::move(cfg));
        bar = world().FindObjectOfType<Progression>();
        ASSERT_TRUE(bar);
        app->StepSeconds(1);
        ASSERT_TRUE(bar->full());
        bar->buttonWheelOfFortune->GetComponent<rt::Button>()->Click();
        app->Step();
        ASSERT_TRUE(bar->wheelOfFortuneCanvas);
        helper = bar->wheelOfFortuneCanvas->GetComponent<WheelOfFortuneHelper>();
        ASSERT_TRUE(helper);
    }
    std::vector<int> Prizes() {
        std::vector<int> v;
        // The prize amount is read from the segment's Probability field, cut to a whole number.
        for (auto& s : helper->list_PrizeWheel_Reward) v.push_back(int(s->Probability));
        return v;
    }
    Progression* bar = nullptr;
    WheelOfFortuneHelper* helper = nullptr;
};

TEST_F(WheelOfFortuneTest, LevelThreeFillsEightSegmentsWithEightToSixtyFour) {
    OpenWheel(3);
    std::vector<int> prizes = Prizes();
    ASSERT_EQ(prizes.size(), 8u);
    // Runs before the sort below, because index j must still pair each prize with its own segment
    // and text.
    for (size_t j = 0; j < prizes.size(); ++j) {
        const bool max = prizes[j] == 64;
        auto* bg = helper->list_PrizeWheel_Reward[j]->gameObject()->Find("Background");
        EXPECT_EQ(bg->GetComponent<rt::Graphic>()->color,
                  max ? helper->backgroundColorMax : helper->backgroundColorNormal);
        rt::Text* t = helper->list_PrizeWheel_Reward_text[j].get();
        EXPECT_EQ(t->color, max ? helper->textColorMax : helper->textColorNormal);
        EXPECT_EQ(t->text, std::to_string(prizes[j]));
    }
    std::sort(prizes.begin(), prizes.end());
    EXPECT_EQ(prizes, (std::vector<int>{8, 16, 24, 32, 40, 48, 56, 64}));
    EXPECT_NE(helper->backgroundColorMax, helper->backgroundColorNormal);
    // The prizes are one to eight times the step, so a step of 7 gives a top prize of 8 * 7 = 56,
    // against 64 at level 3.
    EXPECT_EQ(WheelOfFortuneHelper::Step(2.9f), 7);
    helper->Init(2.9f);
    const std::vector<int> again = Prizes();
    EXPECT_EQ(*std::max_element(again.begin(), again.end()), 56);
}

TEST_F(WheelOfFortuneTest, ASpinPaysTheSegmentItStopsOnThroughTheBar) {
    OpenWheel(3);
    const int before = Util::GetDiamond();
    EXPECT_EQ(analytics.events.back().name, "OnWheelOfFortune");
    helper->buttonLaunch->Click();
    EXPECT_FALSE(helper->buttonLaunch->interactable);
    ASSERT_TRUE(StepUntil([&] { return helper->imageCongratulation->activeSelf(); }, 1000));
    const int won = int(helper->Value(helper->_Game->picked()));
    // The segment under the pointer must be the one picked, or the wheel would show a different
    // prize from the one paid.
    EXPECT_EQ(helper->_Game->SegmentAtPointer(), helper->_Game->picked());
    EXPECT_EQ(bar->rewardDiamonds, won);
    EXPECT_EQ(helper->textCongratulation->text, Progression::CongratulationText(won));
    helper->buttonCongratulationClaim->Click();
    // The bar's pending reward returns to -1 once it is taken; the balance and the closed canvas
    // are checked three seconds later.
    ASSERT_TRUE(StepUntil([&] { return bar->rewardDiamonds == -1; }, 2000));
    app->StepSeconds(3);
    EXPECT_EQ(Util::GetDiamond() - before, won);
    EXPECT_FALSE(bar->wheelOfFortuneCanvas);
}

}  // namespace
