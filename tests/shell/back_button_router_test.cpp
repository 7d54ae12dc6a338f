// Back (Escape, a controller's B or Back) closes what is on top, one press one step, and on
// the title asks before the game quits.
#include "shell/back_button_router.h"

#include "../gameplay/run_fixture.h"
#include "challenges/challenge.h"
#include "challenges/description_challenge.h"
#include "core/debug.h"
#include "core/util.h"
#include "economy/store_manager.h"
#include "economy/wheel_of_fortune_helper.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_query.h"
#include "scoring/progression.h"
#include "shell/grid_top_left_set_canvas_order.h"
#include "shell/pause_menu.h"
#include "shell/quit_confirm.h"

namespace {

// Plays the back button through the input queue, as a device would, and reads the outcome from the
// screens' own state. Click and Back each run half a second afterwards, so the checks see the
// state after a screen has opened or closed, not the middle of a fade.
class BackButton : public RunTest {
  protected:
    // The wheel flag is static and outlives the world, so it is cleared here. Otherwise the wheel
    // test would leave the wheel on for the tests after it.
    void TearDown() override {
        RunTest::TearDown();
        Debug::FORCE_ACTIVATE_WHEEL_OF_FORTUNE = false;
    }
    // Waits until the title has settled, so its buttons can be pressed.
    void ReadyOnTitle() {
        ReadyToStart();
        app->StepSeconds(4);
    }
    // Presses the element as a finger would, at its centre; fails when it cannot be reached.
    void Click(const char* name) {
        const rt::UiReach reach = rt::CheckUiReach(world(), rt::FindUiElement(world(), name));
        ASSERT_EQ(reach.result, rt::UiReach::Result::Ok) << rt::DescribeUiReach(name, reach);
        // Both halves of the tap are queued before any step runs, at the point the reach check
        // found.
        input().PushTouch(0, rt::TouchPhase::Down, reach.point.x, reach.point.y);
        input().PushTouch(0, rt::TouchPhase::Up, reach.point.x, reach.point.y);
        app->StepSeconds(0.5);
    }
    void Back() {
        input().PressBack();
        app->StepSeconds(0.5);
    }
    // A missing dialog counts as not asked, so this can be called in any scene.
    static bool QuitAsked() { return QuitConfirm::instance && QuitConfirm::instance->isShown(); }
    // The popup's visibility is read from its alpha: 1 when open, 0 when closed. The tests compare
    // these exactly, which works because the fade has ended by then.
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
    // Being shown is not enough: the question must also be reachable by touch, not hidden under
    // another element.
    EXPECT_EQ(rt::CheckUiReach(world(), rt::FindUiElement(world(), "Quit the game?")).result,
              rt::UiReach::Result::Ok);
    Back();  // back again is "no"
    EXPECT_FALSE(QuitAsked());
    EXPECT_FALSE(world().quitRequested);
    // The last Back closed the question, so each answer button needs a new press to bring it up
    // again.
    Back();
    Click("ButtonQuitNo");
    EXPECT_FALSE(QuitAsked());
    EXPECT_FALSE(world().quitRequested);
    Back();
    Click("ButtonQuitYes");
    // Agreeing sets a flag on the world, which the test can read while it keeps running.
    EXPECT_TRUE(world().quitRequested);
}

// Both screens are closed in one world, and after each the quit question must still be down: the
// press that closes a screen is used up by it.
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

// Opening the wheel has already spent the full bar, so Back never throws the prize away: before
// the spin it leaves the wheel up and nudges the spin button; while it turns it waits; on the
// congratulation it takes the plain prize.
TEST_F(BackButton, OnTheWheelNudgesTheSpinWaitsForTheStopThenClaims) {
    AppConfig cfg;
    cfg.flags = {{"FORCE_ACTIVATE_WHEEL_OF_FORTUNE", true}};
    // One point over level three's target of 3 * 500 = 1500, so the bar is full and its wheel
    // button can be pressed.
    cfg.setPrefs = {{"Progression_Level", 3}, {"_Cumulated_Score", 1501}};
    ReadyToStart(std::move(cfg));
    app->StepSeconds(4);
    auto* bar = world().FindObjectOfType<Progression>();
    ASSERT_TRUE(bar && bar->full());
    Click("ButtonWheelOfFortune");
    ASSERT_TRUE(bar->wheelOfFortuneCanvas);
    auto* wheel = bar->wheelOfFortuneCanvas->GetComponent<WheelOfFortuneHelper>();
    rt::Transform* spin = wheel->buttonLaunch->transform();
    // Taken before the press, so the nudge is measured against the button's own resting size,
    // whatever that is.
    const float rest = spin->localScale().x;

    // Back() is not used here because it runs half a second, and the pulse has to be caught while
    // the button is still enlarged. After 0.1 s it must be over 5% larger, and by 0.6 s back at
    // rest.
    input().PressBack();
    app->StepSeconds(0.1);
    EXPECT_GT(spin->localScale().x, rest * 1.05f) << "the spin button answers Back";
    app->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(spin->localScale().x, rest) << "and settles again";
    EXPECT_TRUE(bar->wheelOfFortuneCanvas) << "the wheel stays up";
    EXPECT_FALSE(wheel->_Game->spinning()) << "Back spins nothing";
    EXPECT_TRUE(wheel->buttonLaunch->interactable);
    EXPECT_FALSE(QuitAsked());

    // Read before the spin, so the difference at the end covers everything this wheel paid.
    const int before = Util::GetDiamond();
    Click("ButtonWheelSpin");
    ASSERT_TRUE(wheel->_Game->spinning());
    Back();
    EXPECT_FALSE(QuitAsked()) << "a turning wheel keeps Back";
    EXPECT_TRUE(bar->wheelOfFortuneCanvas);
    // The congratulation comes up once the wheel has stopped, which also shows that the Back
    // pressed during the spin did not cut it short.
    ASSERT_TRUE(StepUntil([&] { return wheel->imageCongratulation->activeSelf(); }, 1000));
    // Kept now, because the claim resets rewardDiamonds to -1 and the prize could not be read
    // afterwards.
    const int won = bar->rewardDiamonds;
    Back();
    EXPECT_FALSE(QuitAsked());
    ASSERT_TRUE(StepUntil([&] { return bar->rewardDiamonds == -1; }, 2000));
    app->StepSeconds(3);
    EXPECT_FALSE(bar->wheelOfFortuneCanvas);
    // Exactly the prize once: Back takes the plain claim, not the doubled one that goes with a
    // video.
    EXPECT_EQ(Util::GetDiamond() - before, won);
}

TEST_F(BackButton, InARunPausesAndResumesAndNeverAsksToQuit) {
    ReadyToStart();
    Tap();
    // The run must have begun before Back is pressed, since on the title the same press asks to
    // quit instead of pausing.
    ASSERT_TRUE(StepUntil([&] { return gm()->gameIsStarted; }, 10));
    Back();
    EXPECT_TRUE(PauseMenu::instance->isPaused());
    // The second press closes the pause menu, as the thing on top, and so resumes the run.
    Back();
    EXPECT_FALSE(PauseMenu::instance->isPaused());
    EXPECT_FALSE(QuitAsked());
}

}  // namespace
