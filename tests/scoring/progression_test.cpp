#include "scoring/progression.h"

#include <gtest/gtest.h>

#include "../challenges/fake_translation.h"
#include "core/util.h"
#include "scoring/best_score_text.h"
#include "scoring_fixture.h"
#include "shell/canvas_menu_manager.h"

namespace {

class ProgressionTest : public ScoringTest {
  protected:
    // Preferences go in through the config, so they are stored before the bar first reads them. A
    // test that calls this again gets a new bar, and pointers taken from the earlier one must not
    // be kept.
    void ReadyBar(std::vector<PrefAssignment> prefs = {}, rt::StandInKitOptions kit = {}) {
        AppConfig cfg;
        cfg.flags = {{"FORCE_ACTIVATE_WHEEL_OF_FORTUNE", true}};
        cfg.setPrefs = std::move(prefs);
        cfg.kit = kit;
        ReadyToStart(std::move(cfg));
        bar = world().FindObjectOfType<Progression>();
        ASSERT_TRUE(bar);
        app->StepSeconds(1);  // the title screen has faded the bar in
    }
    // Counts by exact colour equality, so a segment halfway through a colour change would not
    // count. Each child of the parent needs a Graphic.
    int Coloured() {
        int n = 0;
        for (rt::SceneObject* c : bar->fillImagesParent->gameObject()->children())
            n += c->GetComponent<rt::Graphic>()->color == bar->colored ? 1 : 0;
        return n;
    }
    Progression* bar = nullptr;
};

TEST_F(ProgressionTest, WithTheWheelOffTheBarGoesAndNoPointsAreSummed) {
    ReadyToStart();
    EXPECT_FALSE(world().FindObjectOfType<Progression>());
    EXPECT_FALSE(CanvasMenuManager::instance->progression);
    Util::SetLastScore(120);
    EXPECT_FALSE(Saved::Cumulated_Score.Has());
    Debug::FORCE_ACTIVATE_WHEEL_OF_FORTUNE = true;  // with the wheel, every run adds its points
    Util::SetLastScore(120);
    Util::SetLastScore(30);
    // 120 + 30. The first 120 was set while the wheel was off and is not part of the sum.
    EXPECT_EQ(Util::GetCumulatedScore(), 150);
}

// The level as stored, the level the bar reports for it, and the points that fill the bar at that
// level.
struct TargetCase {
    int storedLevel, level;
    float target;
};

TEST_F(ProgressionTest, TheTargetGrowsWithTheLevelAndLevelsBelowOneReadAsOne) {
    // The target is 500 points a level: level 3 needs 1500, so a sum of 250 gives 250 / 1500,
    // about 0.17. Stored levels 0 and -4 count as level 1, where 250 / 500 gives 0.5.
    const TargetCase cases[] = {{1, 1, 500}, {2, 2, 1000}, {3, 3, 1500}, {0, 1, 500}, {-4, 1, 500}};
    for (const TargetCase& c : cases) {
        ReadyBar({{"Progression_Level", c.storedLevel}, {"_Cumulated_Score", 250}});
        EXPECT_EQ(bar->level(), c.level);
        EXPECT_FLOAT_EQ(bar->targetPoint, c.target);
        EXPECT_FLOAT_EQ(bar->progression, 250 / c.target);
        EXPECT_EQ(bar->textLevel->text, std::to_string(c.level));
        EXPECT_FALSE(bar->full());
    }
}

TEST_F(ProgressionTest, TheMarkerFillsTheBarAndNeverLeavesIt) {
    ReadyBar({{"_Cumulated_Score", 250}});
    const rt::Vec2 first = bar->fillImageFirst->anchoredPosition();
    const rt::Vec2 last = bar->fillImageLast->anchoredPosition();
    EXPECT_NEAR(bar->avatar->anchoredPosition().x, (first.x + last.x) / 2, 1e-3f);
    const int segments = int(bar->fillImagesParent->gameObject()->children().size());
    EXPECT_EQ(Coloured(), segments / 2);  // the ones left of the marker
    EXPECT_TRUE(bar->canvasGroup->alpha > 0.99f && bar->gameObject()->activeSelf());

    Util::ForceCumulatedScore(9000);
    app->Step();
    EXPECT_FLOAT_EQ(bar->progression, 1);
    EXPECT_NEAR(bar->avatar->anchoredPosition().x, last.x, 1e-3f);
    EXPECT_TRUE(bar->full());
    EXPECT_TRUE(bar->imageRayonFade->activeSelf());
    EXPECT_EQ(Coloured(), segments);
}

TEST_F(ProgressionTest, WithoutAWheelTheButtonOpensNothingAndSpendsNothing) {
    // 1600 is over level three's 1500, so the bar is full and the click would otherwise open the
    // wheel.
    ReadyBar({{"Progression_Level", 3}, {"_Cumulated_Score", 1600}});
    ASSERT_TRUE(bar->full());
    bar->wheelOfFortuneTemplate = nullptr;  // a scene without a wheel screen
    bar->buttonWheelOfFortune->GetComponent<rt::Button>()->Click();
    app->Step();
    EXPECT_EQ(Saved::Progression_Level.Get(), 3);
    EXPECT_EQ(Util::GetCumulatedScore(), 1600);
    EXPECT_TRUE(bar->full());
}

// Opening spends nothing: the level and the emptied bar come with the prize, in one save, so
// a game closed before the claim finds the bar still full. (Opening once spent the bar.)
TEST_F(ProgressionTest, TheWheelMovesTheLevelOnAndEmptiesTheBarOnlyWhenItsPrizeIsPaid) {
    ReadyBar({{"Progression_Level", 3}, {"_Cumulated_Score", 1600}, {"_DIAMOND", 7}});
    rt::SceneObject* screen = world().CreateObject("WheelOfFortuneScreen");
    screen->SetActive(false);
    bar->wheelOfFortuneTemplate = screen;
    analytics.events.clear();
    bar->OnClickedOpenWheelOfFortune();
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "OnWheelOfFortune");
    EXPECT_EQ(std::get<int>(analytics.events[0].values[1].second), 3);  // the level opened
    ASSERT_TRUE(bar->wheelOfFortuneCanvas);
    EXPECT_TRUE(bar->wheelOfFortuneCanvas->activeSelf());
    app->Step();
    EXPECT_EQ(Saved::Progression_Level.Get(), 3);
    EXPECT_EQ(Util::GetCumulatedScore(), 1600);
    EXPECT_FALSE(bar->full());  // not offered again while the wheel is up

    bar->segmentValue = [](int i) { return 8.0f * float(i + 1); };
    bar->CollectReward(7);
    bar->OnClickedButtonCongratulation();
    EXPECT_EQ(Util::GetDiamond(), 7 + 64);
    EXPECT_EQ(Saved::Progression_Level.Get(), 4);
    EXPECT_FALSE(Saved::Cumulated_Score.Has());
    EXPECT_EQ(bar->textLevel->text, "4");
    EXPECT_EQ(bar->rewardDiamonds, -1);
    bar->OnClickedButtonCongratulation();  // a second press pays nothing
    EXPECT_EQ(Util::GetDiamond(), 7 + 64);
}

TEST_F(ProgressionTest, ADoubledClaimWithAVideoSkippedPaysTheSinglePrize) {
    for (bool watched : {false, true}) {
        rt::StandInKitOptions kit;
        kit.ads = true;
        kit.watchVideos = watched;
        kit.adSeconds = 0.1;
        ReadyBar({}, kit);
        // Read after each start, so whatever the first pass paid cannot count in the second.
        const int before = Util::GetDiamond();
        // Replaces the prize table with a known one: segment 4 gives 10 * (4 + 1) = 50. A watched
        // video doubles that to 100, and a skipped one still pays the 50.
        bar->segmentValue = [](int i) { return 10.0f * float(i + 1); };
        bar->CollectReward(4);
        EXPECT_EQ(bar->rewardDiamonds, 50);
        bar->OnClickedButtonCongratulationWithRewarded();
        // The claim is over when the pending reward reads -1. The balance is compared three
        // seconds later.
        ASSERT_TRUE(StepUntil([&] { return bar->rewardDiamonds == -1; }, 2000));
        app->StepSeconds(3);
        EXPECT_EQ(Util::GetDiamond() - before, watched ? 100 : 50) << watched;
    }
}

// A second tap on the doubled claim, or the single claim, while its video plays: the video's
// answer alone pays, doubled.
TEST_F(ProgressionTest, WhileTheDoubledClaimsVideoPlaysNoOtherClaimIsTaken) {
    rt::StandInKitOptions kit;
    kit.ads = true;
    kit.watchVideos = true;
    kit.adSeconds = 0.5;
    ReadyBar({}, kit);
    const int before = Util::GetDiamond();
    bar->segmentValue = [](int i) { return 10.0f * float(i + 1); };
    bar->CollectReward(4);
    bar->OnClickedButtonCongratulationWithRewarded();
    bar->OnClickedButtonCongratulationWithRewarded();
    bar->OnClickedButtonCongratulation();
    EXPECT_EQ(Util::GetDiamond(), before);
    EXPECT_EQ(bar->rewardDiamonds, 50);
    ASSERT_TRUE(StepUntil([&] { return bar->rewardDiamonds == -1; }, 2000));
    app->StepSeconds(3);
    EXPECT_EQ(Util::GetDiamond() - before, 100);
    EXPECT_EQ(Saved::Progression_Level.Get(), 2);
}

TEST_F(ProgressionTest, TheCongratulationFallsBackToEnglishWordsWhenATermIsEmpty) {
    {
        // Each term falls back by itself: an empty "DIAMONDS" gives the English word next to the
        // translated greeting. The block ends this fake before the next one is made.
        FakeTranslation t({{"CONGRATULATION_WHEEL", "Bravo !"}, {"DIAMONDS", ""}});
        EXPECT_EQ(Progression::CongratulationText(40), "Bravo !\n40 diamonds");
    }
    FakeTranslation none({});
    EXPECT_EQ(Progression::CongratulationText(7), "Congratulations! You earn\n7 diamonds");
}

TEST_F(ProgressionTest, TheBestScoreLabelShowsTheHintBeforeTheFirstScoredRun) {
    AppConfig cfg;
    cfg.setPrefs = {{"_BESTSCORE", 125}};
    ReadyToStart(cfg);
    rt::Text* label = CanvasMenuManager::instance->bestScoreText.get();
    EXPECT_EQ(label->text, "Best score:\n125");
    // Installed after the label was filled, so Compose answers in the new words while the label
    // still holds the English text. That difference lets the steps below tell a refreshed label
    // from an old one.
    FakeTranslation t({{"BEST_SCORE", "Record"}, {"SWIPE_TO_MOVE", "Glisse"}});
    EXPECT_EQ(BestScoreText::Compose(0), "Glisse");
    EXPECT_EQ(BestScoreText::Compose(125), "Record:\n125");
    // A hidden label keeps its text until it is shown again.
    label->gameObject()->SetActive(false);
    label->gameObject()->GetComponent<BestScoreText>()->OnSceneLoaded();
    EXPECT_EQ(label->text, "Best score:\n125");
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text, "Record:\n125");
}

}  // namespace
