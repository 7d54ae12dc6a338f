#include "publisher/canvas_group_rewarded_video_available.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "platform/ui/canvas_group.h"

namespace {

class RewardedButtonTest : public GameTest {
  protected:
    rt::CanvasGroup* MakeButton() {
        rt::SceneObject* b = world().CreateObject("ButtonContinue");
        auto* g = b->AddComponent<rt::CanvasGroup>();
        b->AddComponent<CanvasGroupRewardedVideoAvailable>();
        return g;
    }
};

TEST_F(RewardedButtonTest, StaysGreyedWhileNoVideoCanBeShown) {
    StartToGameScene();
    rt::CanvasGroup* g = MakeButton();
    app->StepSeconds(1);
    EXPECT_FLOAT_EQ(g->alpha, 0.5f);
    EXPECT_FALSE(g->blocksTouches);
    EXPECT_FALSE(g->interactable);
}

TEST_F(RewardedButtonTest, LightsUpOnceAVideoIsAvailable) {
    AppConfig cfg;
    cfg.kit.ads = true;
    StartToGameScene(cfg);
    rt::CanvasGroup* g = MakeButton();
    app->Step();
    EXPECT_FLOAT_EQ(g->alpha, 1.0f);
    EXPECT_TRUE(g->blocksTouches);
    EXPECT_TRUE(g->interactable);
}

TEST_F(RewardedButtonTest, WithoutAGroupTheButtonSwitchesItselfOff) {
    Start();
    app->Step();
    rt::SceneObject* b = world().CreateObject("Lonely");
    b->AddComponent<CanvasGroupRewardedVideoAvailable>();
    EXPECT_FALSE(b->activeSelf());
}

// The game's own rewarded-video button, the continue offer's, carries it.
TEST_F(RewardedButtonTest, TheContinueOffersVideoButtonIsGreyedWithoutAds) {
    fullGameScene = true;
    StartToGameScene();
    app->Step();
    rt::SceneObject* b = world().FindObject("ButtonShowRewardedVideo");
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->GetComponent<CanvasGroupRewardedVideoAvailable>());
    EXPECT_FLOAT_EQ(b->GetComponent<rt::CanvasGroup>()->alpha, 0.5f);
}

}  // namespace
