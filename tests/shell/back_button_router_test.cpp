// Back (Escape, a controller's B or Back) closes what is on top, one press one step, and on
// the title asks before the game quits.
#include "shell/back_button_router.h"

#include "../gameplay/run_fixture.h"
#include "challenges/challenge.h"
#include "challenges/description_challenge.h"
#include "economy/store_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_query.h"
#include "shell/grid_top_left_set_canvas_order.h"
#include "shell/pause_menu.h"
#include "shell/quit_confirm.h"

namespace {

class BackButton : public RunTest {
  protected:
    // Waits until the title has settled, so its buttons can be pressed.
    void ReadyOnTitle() {
        ReadyToStart();
        app->StepSeconds(4);
    }
    // Presses the element as a finger would, at its centre; fails when it cannot be reached.
    void Click(const char* name) {
        const rt::UiReach reach = rt::CheckUiReach(world(), rt::FindUiElement(world(), name));
        ASSERT_EQ(reach.result, rt::UiReach::Result::Ok) << rt::DescribeUiReach(name, reach);
        input().PushTouch(0, rt::TouchPhase::Down, reach.point.x, reach.point.y);
        input().PushTouch(0, rt::TouchPhase::Up, reach.point.x, reach.point.y);
        app->StepSeconds(0.5);
    }
    void Back() {
        input().PressBack();
        app->StepSeconds(0.5);
    }
    static bool QuitAsked() { return QuitConfirm::instance && QuitConfirm::instance->isShown(); }
    float DescriptionAlpha() {
        DescriptionChallenge* d = world()
                                      .FindObject("CanvasMenu")
                                      ->FindDeep("DescriptionChallenge")
                                      ->GetComponent<DescriptionChallenge>();
        return d->canvasGroup->alpha;
    }
};

TEST_F(BackButton, ClosesTheChallengePopupThenTheScreenThenAsksBeforeQuitting) {
    ReadyOnTitle();
    Click("ButtonOpenChallenge");
    ASSERT_TRUE(Challenge::instance->IsOpen());
    Click("ButtonChallenge_3");
    ASSERT_EQ(DescriptionAlpha(), 1);

    Back();
    EXPECT_EQ(DescriptionAlpha(), 0) << "the popup on top goes first";
    EXPECT_TRUE(Challenge::instance->IsOpen());
    Back();
    EXPECT_FALSE(Challenge::instance->IsOpen());
    EXPECT_FALSE(QuitAsked()) << "one press, one step";

    Back();
    ASSERT_TRUE(QuitAsked());
    EXPECT_EQ(rt::CheckUiReach(world(), rt::FindUiElement(world(), "Quit the game?")).result,
              rt::UiReach::Result::Ok);
    Back();  // back again is "no"
    EXPECT_FALSE(QuitAsked());
    EXPECT_FALSE(world().quitRequested);
    Back();
    Click("ButtonQuitNo");
    EXPECT_FALSE(QuitAsked());
    EXPECT_FALSE(world().quitRequested);
    Back();
    Click("ButtonQuitYes");
    EXPECT_TRUE(world().quitRequested);
}

TEST_F(BackButton, ClosesTheShopAndTheSettings) {
    ReadyOnTitle();
    Click("ButtonShop");
    ASSERT_TRUE(StoreManager::instance && StoreManager::instance->IsOpen());
    Back();
    EXPECT_FALSE(StoreManager::instance->IsOpen());
    EXPECT_FALSE(QuitAsked());

    Click("ButtonSettings");
    auto* settings = world()
                         .FindObject("CanvasMenu")
                         ->FindDeep("GridTopLeft")
                         ->GetComponent<GridTopLeftSetCanvasOrder>();
    ASSERT_TRUE(settings->isOpen);
    Back();
    EXPECT_FALSE(settings->isOpen);
    EXPECT_FALSE(QuitAsked());
    Back();
    EXPECT_TRUE(QuitAsked()) << "the folded gear is nothing to close";
}

TEST_F(BackButton, InARunPausesAndResumesAndNeverAsksToQuit) {
    ReadyToStart();
    Tap();
    ASSERT_TRUE(StepUntil([&] { return gm()->gameIsStarted; }, 10));
    Back();
    EXPECT_TRUE(PauseMenu::instance->isPaused());
    Back();
    EXPECT_FALSE(PauseMenu::instance->isPaused());
    EXPECT_FALSE(QuitAsked());
}

}  // namespace
