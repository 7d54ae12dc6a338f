/*
 * Checks how a component that follows the availability of rewarded videos sets the alpha and touch
 * flags of the button group beside it, with advertisements off and on, and what it does without a
 * group.
 */
#include "publisher/canvas_group_rewarded_video_available.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"

namespace {

class RewardedButtonTest : public GameTest {
  protected:
    RewardedButtonGroup* MakeButton() {
        rt::SceneObject* b = world().CreateObject("ButtonContinue");
        // The group goes on first because the other component needs it as soon as it is added:
        // without one, the last test finds the object switched off before any step.
        auto* g = b->AddComponent<RewardedButtonGroup>();
        b->AddComponent<CanvasGroupRewardedVideoAvailable>();
        return g;
    }
};

TEST_F(RewardedButtonTest, StaysGreyedWhileNoVideoCanBeShown) {
    StartToGameScene();
    RewardedButtonGroup* g = MakeButton();
    app->StepSeconds(1);
    EXPECT_FLOAT_EQ(g->alpha, 0.5f);
    EXPECT_FALSE(g->blocksRaycasts);
    EXPECT_FALSE(g->interactable);
}

TEST_F(RewardedButtonTest, LightsUpOnceAVideoIsAvailable) {
    AppConfig cfg;
    cfg.kit.ads = true;
    StartToGameScene(cfg);
    RewardedButtonGroup* g = MakeButton();
    app->Step();
    EXPECT_FLOAT_EQ(g->alpha, 1.0f);
    EXPECT_TRUE(g->blocksRaycasts);
    EXPECT_TRUE(g->interactable);
}

TEST_F(RewardedButtonTest, WithoutAGroupTheButtonSwitchesItselfOff) {
    Start();
    app->Step();
    rt::SceneObject* b = world().CreateObject("Lonely");
    b->AddComponent<CanvasGroupRewardedVideoAvailable>();
    EXPECT_FALSE(b->activeSelf());
}

}  // namespace
