#include "shell/canvas_menu_manager.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "challenges/challenge_level.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "gameplay/game_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_query.h"
#include "race/button_switch_mode.h"
#include "scoring/progression.h"

namespace {

// The menu of a freshly loaded game scene, its start routine done.
class CanvasMenuTest : public GameTest {
  protected:
    void SetUp() override {
        StartToGameScene();
        // A fatal failure here makes GoogleTest skip the test body, so no case runs with menu
        // still null.
        ASSERT_NE(CanvasMenuManager::instance, nullptr);
        menu = CanvasMenuManager::instance;
        app->StepSeconds(0.1);  // the start routine subscribes once the cohort object exists
    }
    static float ScaleOf(rt::RectTransform* r) { return r->transform()->localScale().x; }
    static float ScaleOf(rt::SceneObject* o) { return o->transform().localScale().x; }
    // The index must be below the parent's childCount; nothing is checked here.
    static rt::SceneObject* Child(const rt::Ref<rt::RectTransform>& r, int i) {
        return r->gameObject()->GetChild(i);
    }
    CanvasMenuManager* menu = nullptr;
};

TEST_F(CanvasMenuTest, TitleGrowsInStaggeredOnRealTimeBeforeTheFirstTouch) {
    // Puts the elements at minScale first, so the growth is measured from a known start whatever
    // the scene load has already animated.
    menu->PrepareScale();
    EXPECT_FLOAT_EQ(ScaleOf(menu->tutoAtStart.get()), CanvasMenuManager::minScale);
    EXPECT_FLOAT_EQ(ScaleOf(menu->bestScore.get()), CanvasMenuManager::minScale);
    EXPECT_FLOAT_EQ(ScaleOf(menu->scoreInGame.get()), CanvasMenuManager::minScale);

    rt::Time::SetTimeScale(0);  // menu tweens ignore the game clock
    menu->DOStart();
    // Index 3 waits 0.4 s, index 4 waits 0.5 s, each grows for 0.3 s.
    app->StepSeconds(0.38);
    // 0.38 s is just short of the 0.4 s wait at index 3, so the first touch hint must not have
    // moved yet.
    EXPECT_FLOAT_EQ(ScaleOf(menu->tutoAtStart.get()), CanvasMenuManager::minScale);
    app->StepSeconds(0.34);
    // Now at 0.38 + 0.34 = 0.72 s. Index 3 finished at 0.4 + 0.3 = 0.7 s, while index 4 runs until
    // 0.5 + 0.3 = 0.8 s, so the best score must still be below full size.
    EXPECT_NEAR(ScaleOf(menu->tutoAtStart.get()), 1, 1e-4);
    EXPECT_NEAR(ScaleOf(menu->diamonds.get()), 1, 1e-4);
    EXPECT_LT(ScaleOf(menu->bestScore.get()), 1);
    // 0.82 s in total, just past the 0.8 s end of index 4.
    app->StepSeconds(0.1);
    EXPECT_NEAR(ScaleOf(menu->bestScore.get()), 1, 1e-4);
    EXPECT_NEAR(ScaleOf(Child(menu->centerButtonParent, 0)), 1, 1e-4);
    // The in-game score belongs to the run, so the title's entry must leave it small.
    EXPECT_FLOAT_EQ(ScaleOf(menu->scoreInGame.get()), CanvasMenuManager::minScale);
    EXPECT_TRUE(menu->tutoAtStart->gameObject()->activeInHierarchy());
}

TEST_F(CanvasMenuTest, GameStartShrinksTheTitleAndShowsScoreAndDiamonds) {
    menu->PrepareScale();
    menu->DOStart();
    // Lets the title finish growing, so that the shrink on game start begins from full size.
    app->StepSeconds(1.0);
    ListenerManager::onGameStart->Invoke();
    const int n = menu->centerButtonParent->gameObject()->childCount();
    // Two children are needed to tell the group's end from the first child's own. With n = 2 the
    // group ends at 0.1 + 0.1 + 0.3 = 0.5 s and the first check falls at 0.45 s, after child 0 has
    // finished at 0.4 s. It must still be active then, because the children are switched off
    // together.
    ASSERT_GE(n, 2);
    // The group switches off once its last child has shrunk: 0.1 (n - 1) + 0.1 + 0.3 s.
    const double groupEnd = 0.1 * (n - 1) + 0.1 + 0.3;
    app->StepSeconds(groupEnd - 0.05);
    EXPECT_TRUE(Child(menu->centerButtonParent, 0)->activeSelf());
    // Lands 0.02 s after the group's end, a little over one frame, so the switch-off has to be
    // prompt.
    app->StepSeconds(0.07);
    for (int i = 0; i < n; ++i) EXPECT_FALSE(Child(menu->centerButtonParent, i)->activeSelf());
    app->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(menu->tutoAtStart.get()), CanvasMenuManager::minScale);
    EXPECT_FLOAT_EQ(ScaleOf(menu->bestScore.get()), CanvasMenuManager::minScale);
    EXPECT_NEAR(ScaleOf(menu->scoreInGame.get()), 1, 1e-4);
    EXPECT_NEAR(ScaleOf(menu->diamonds.get()), 1, 1e-4);

    // The run's own labels leave in turn; 0.45 s is the time allowed for both to reach minScale.
    menu->OnGameOver();
    app->StepSeconds(0.45);
    EXPECT_FLOAT_EQ(ScaleOf(menu->scoreInGame.get()), CanvasMenuManager::minScale);
    EXPECT_FLOAT_EQ(ScaleOf(menu->diamonds.get()), CanvasMenuManager::minScale);
}

TEST_F(CanvasMenuTest, ShopFadesTheOverlayOutAndBackOnGameTime) {
    ListenerManager::onOpenShop->Invoke();
    // Input is cut in the same call as the event, before the alpha has faded. Closing the shop
    // gives it back just as early, so the buttons work while the overlay is still coming in.
    EXPECT_FALSE(menu->myCanvasGroup->interactable);
    app->StepSeconds(0.12);
    EXPECT_FLOAT_EQ(menu->myCanvasGroup->alpha, 0);
    ListenerManager::onCloseShop->Invoke();
    EXPECT_TRUE(menu->myCanvasGroup->interactable);
    EXPECT_TRUE(menu->myCanvasGroup->blocksTouches);
    app->StepSeconds(0.1);
    // A sample in the middle of the fade: the alpha must be on its way, neither stuck at the
    // bottom nor already jumped to 1. The next 0.12 s bring the total to 0.22 s, when it must be
    // complete.
    EXPECT_GT(menu->myCanvasGroup->alpha, 0.2f);
    EXPECT_LT(menu->myCanvasGroup->alpha, 1);
    app->StepSeconds(0.12);
    EXPECT_FLOAT_EQ(menu->myCanvasGroup->alpha, 1);
}

// Each of these screens shrinks the score label while it covers the menu; the next run
// must show the label at full size again.
TEST_F(CanvasMenuTest, TheScoreLabelIsBackForTheRunAfterShopUpgradeOrDailyGift) {
    struct Screen {
        const char* name;
        void (*open)();
        void (*close)();
    };
    using LM = ListenerManager;
    const Screen screens[] = {
        {"shop", [] { LM::onOpenShop->Invoke(); }, [] { LM::onCloseShop->Invoke(); }},
        {"upgrade", [] { LM::onUpdateWorldBuilder->Invoke(1); },
         [] { LM::onUpdateWorldBuilderDone->Invoke(1); }},
        {"daily gift", [] { LM::onClickDailyGiftStart->Invoke(); },
         [] { LM::onClickDailyGiftEnd->Invoke(); }},
    };
    rt::Transform* label = menu->pointText->transform();
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        s.open();
        app->StepSeconds(0.5);
        EXPECT_FLOAT_EQ(label->localScale().x, CanvasMenuManager::minScale);
        s.close();
        app->StepSeconds(1.0);
        ListenerManager::onGameStart->Invoke();
        app->StepSeconds(1.0);
        EXPECT_NEAR(ScaleOf(menu->scoreInGame.get()), 1, 1e-4);
        EXPECT_FLOAT_EQ(label->localScale().x, 1);
        EXPECT_FLOAT_EQ(label->localScale().y, 1);
    }
}

TEST_F(CanvasMenuTest, RaceModeHidesTheBestScoreAndHalvesThePoints) {
    ListenerManager::onRaceModeClicked->Invoke(true);
    // The best score is hidden through the alpha of its own CanvasGroup, so the check reads alpha
    // and not the active state.
    EXPECT_FLOAT_EQ(menu->bestScore->gameObject()->GetComponent<rt::CanvasGroup>()->alpha, 0);
    EXPECT_FLOAT_EQ(menu->pointText->transform()->localScale().x, 0.5f);
    ListenerManager::onRaceModeClicked->Invoke(false);
    EXPECT_FLOAT_EQ(menu->bestScore->gameObject()->GetComponent<rt::CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(menu->pointText->transform()->localScale().x, 1);
}

TEST_F(CanvasMenuTest, WithoutAChallengeTheScoreLabelsShowAndTheChallengeLabelsNot) {
    // A leftover text makes the later check for an empty string prove that it was cleared.
    menu->challengeTarget->text = "old";
    ListenerManager::onSelectChallenge->Invoke(nullptr);
    EXPECT_TRUE(menu->pointText->gameObject()->activeSelf());
    EXPECT_TRUE(menu->bestScoreText->gameObject()->activeSelf());
    EXPECT_FALSE(menu->challengeType->gameObject()->activeSelf());
    // The target label is disabled as a component, whereas the type label has its whole object
    // switched off, hence the two kinds of check.
    EXPECT_FALSE(menu->challengeTarget->enabled());
    EXPECT_EQ(menu->challengeTarget->text, "");
    ListenerManager::onSceneLoaded->Invoke();
    EXPECT_EQ(menu->challengeType->text, " ");
}

// The race-mode switch belongs to the title: it fades out for the run, the shop, the daily
// gift and a selected challenge, and back in whenever the title returns.
TEST_F(CanvasMenuTest, TheRaceModeSwitchFollowsTheTitle) {
    ButtonSwitchMode* mode = ButtonSwitchMode::instance;
    ASSERT_TRUE(mode && mode->canvasGroup);
    // Lives on the test's stack and is handed out by pointer. The last step selects no challenge,
    // so the selection is cleared before the object goes out of scope.
    ChallengeLevel challenge(CHALLENGE_TYPE::GET_X_POINT, GAME_TYPE::CLASSIC, 50, 0);
    using LM = ListenerManager;
    struct Step {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; the menu
        // and the challenge are passed in instead.
        void (*act)(CanvasMenuManager*, ChallengeLevel*);
        bool shown;
    };
    // The steps run in order on one menu, each starting from the state the previous one left.
    // Shown and hidden alternate, so every step after the first has to cause a real change.
    const Step steps[] = {
        {"title", [](CanvasMenuManager* m, ChallengeLevel*) { m->DOStart(); }, true},
        {"game start", [](CanvasMenuManager*, ChallengeLevel*) { LM::onGameStart->Invoke(); },
         false},
        {"title again", [](CanvasMenuManager* m, ChallengeLevel*) { m->DOStart(); }, true},
        {"shop", [](CanvasMenuManager*, ChallengeLevel*) { LM::onOpenShop->Invoke(); }, false},
        {"shop closed", [](CanvasMenuManager*, ChallengeLevel*) { LM::onCloseShop->Invoke(); },
         true},
        {"gift", [](CanvasMenuManager*, ChallengeLevel*) { LM::onClickDailyGiftStart->Invoke(); },
         false},
        {"gift over",
         [](CanvasMenuManager*, ChallengeLevel*) { LM::onClickDailyGiftEnd->Invoke(); }, true},
        {"challenge",
         [](CanvasMenuManager*, ChallengeLevel* c) { LM::onSelectChallenge->Invoke(c); }, false},
        {"no challenge",
         [](CanvasMenuManager*, ChallengeLevel*) { LM::onSelectChallenge->Invoke(nullptr); }, true},
    };
    for (const Step& step : steps) {
        step.act(menu, &challenge);
        // Long enough for either fade to finish. After a fade-out the object must be inactive as
        // well as clear and not interactable.
        app->StepSeconds(0.35);
        EXPECT_EQ(mode->gameObject()->activeSelf(), step.shown) << step.what;
        EXPECT_FLOAT_EQ(mode->canvasGroup->alpha, step.shown ? 1.0f : 0.0f) << step.what;
        EXPECT_EQ(mode->canvasGroup->interactable, step.shown) << step.what;
    }
}

TEST_F(CanvasMenuTest, CrossPromotionWaitsForTheSecondTitleAfterLaunch) {
    // The saved count decides which title this is: at 0 the call only raises it to 1 and shows
    // nothing, and the next call finds 1 and shows the promotion.
    Saved::GAME_OVER_COUNT_PROGRESSION.Set(0);
    menu->ShowCrossPromo();
    EXPECT_FALSE(app->kit().crossPromoShown);
    EXPECT_EQ(Saved::GAME_OVER_COUNT_PROGRESSION.Get(), 1);
    menu->ShowCrossPromo();
    EXPECT_TRUE(app->kit().crossPromoShown);
    ListenerManager::onGameStart->Invoke();  // the run hides it again
    EXPECT_FALSE(app->kit().crossPromoShown);
}

// Without the panel's flag there is no panel: opening it keeps the key, the store and the
// cross promotion as they were, and its restart lets no reload through.
TEST_F(CanvasMenuTest, WithoutAGameOverPanelItsCallsDoNothing) {
    EXPECT_FALSE(menu->gameOverMenu);
    Saved::GAME_OVER_COUNT_PROGRESSION.Set(0);
    int loadings = 0;
    static int* counter = nullptr;
    counter = &loadings;
    auto count = [] { ++*counter; };
    ListenerManager::onSceneLoading->AddListener(+count);
    const uint64_t run = GameManager::instance->serial();
    menu->ShowGameOverMenu();
    EXPECT_EQ(Saved::GAME_OVER_COUNT_PROGRESSION.Get(), 0);
    EXPECT_FALSE(app->kit().crossPromoShown);
    menu->OnClickedRestart();
    app->StepSeconds(1);
    EXPECT_EQ(loadings, 0);
    EXPECT_EQ(GameManager::instance->serial(), run);
    ListenerManager::onSceneLoading->RemoveListener(+count);
}

// With the game-over panel and the wheel of fortune on, the panel brings the progression bar
// in; the daily gift takes it away and gives it back only once a game is over.
class MenuWithWheel : public GameTest {
  protected:
    void SetUp() override {
        AppConfig cfg;
        cfg.flags = {{"FORCE_ACTIVATE_GAME_OVER_MENU", true},
                     {"FORCE_ACTIVATE_WHEEL_OF_FORTUNE", true},
                     {"FORCE_ACTIVATE_DAILY_GIFT", true}};
        StartToGameScene(std::move(cfg));
        menu = CanvasMenuManager::instance;
        ASSERT_TRUE(menu);
        app->StepSeconds(0.1);
        ASSERT_TRUE(menu->gameOverMenu && menu->progression);
        bar = menu->progression.get();
        ASSERT_TRUE(barGroup());
    }
    rt::CanvasGroup* barGroup() {
        Progression* p = bar->GetComponent<Progression>();
        return p ? p->canvasGroup.get() : nullptr;
    }
    CanvasMenuManager* menu = nullptr;
    rt::SceneObject* bar = nullptr;
};

TEST_F(MenuWithWheel, TheGameOverPanelShowsTheProgressionBar) {
    bar->SetActive(false);
    Saved::GAME_OVER_COUNT_PROGRESSION.Set(0);
    menu->ShowGameOverMenu();
    app->StepSeconds(0.4);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(barGroup()->alpha, 1);
    EXPECT_FLOAT_EQ(menu->gameOverMenu->alpha, 1);
    EXPECT_EQ(Saved::GAME_OVER_COUNT_PROGRESSION.Get(), 1);
    EXPECT_TRUE(app->kit().crossPromoShown);  // the key was set just before the rule ran
}

TEST_F(MenuWithWheel, TheDailyGiftGivesTheBarBackOnlyAfterAGameOver) {
    ListenerManager::onClickDailyGiftStart->Invoke();
    app->StepSeconds(0.4);
    EXPECT_FALSE(bar->activeSelf());  // faded out, then switched off
    struct Case {
        int gameOvers;
        bool shown;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.gameOvers);
        bar->SetActive(true);  // as the title left it
        Saved::GAME_OVER_COUNT_PROGRESSION.Set(c.gameOvers);
        ListenerManager::onClickDailyGiftEnd->Invoke();
        // Before any game over the bar is switched off at once, not faded.
        EXPECT_EQ(bar->activeSelf(), c.shown);
        app->StepSeconds(0.4);
        EXPECT_EQ(bar->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(barGroup()->alpha, 1);
        }
    }
}

}  // namespace

// From the scene load to the first tap the title appears once: sampled every frame, no
// element's scale or the menu's alpha ever goes back down once it has started to grow.
class TitleStartUp : public GameTest {
  protected:
    // Only the flag is set here. Each case calls StartToGameScene itself, so that it can begin
    // sampling on the very next frame.
    void SetUp() override { fullGameScene = true; }
};

TEST_F(TitleStartUp, TheTitleAppearsOnceAndStays) {
    StartToGameScene();
    CanvasMenuManager* menu = CanvasMenuManager::instance;
    ASSERT_TRUE(menu);
    std::vector<rt::RectTransform*> watched = {menu->tutoAtStart.get(), menu->bestScore.get(),
                                               menu->diamonds.get()};
    for (rt::SceneObject* c : menu->centerButtonParent->gameObject()->children())
        if (auto* r = c->GetComponent<rt::RectTransform>()) watched.push_back(r);
    // The highest scale seen so far for each watched element. A frame may fall below it by 1e-4 at
    // most, which absorbs rounding but not a second entry animation.
    std::vector<float> peak(watched.size(), 0);
    float alphaPeak = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        app->Step();
        for (size_t i = 0; i < watched.size(); ++i) {
            const float s = watched[i]->transform()->localScale().x;
            EXPECT_GE(s, peak[i] - 1e-4f)
                << watched[i]->gameObject()->name << " shrank at frame " << frame;
            peak[i] = std::max(peak[i], s);
        }
        // Without a canvas group the menu counts as fully opaque, which keeps the comparison
        // valid.
        const float a = menu->myCanvasGroup ? menu->myCanvasGroup->alpha : 1;
        EXPECT_GE(a, alphaPeak - 1e-4f);
        alphaPeak = std::max(alphaPeak, a);
    }
    // An element that never grew would also never shrink, so the loop alone would accept a title
    // that stayed small.
    EXPECT_NEAR(menu->tutoAtStart->transform()->localScale().x, 1, 1e-3f) << "it did come in";
}

// A player taps when "Tap to start" can be read: that tap starts the run, not a later one.
TEST_F(TitleStartUp, TheFirstTapIsTakenAsSoonAsTapToStartIsSeen) {
    StartToGameScene();
    // Seen means not under the first-start cover, which takes every touch while it shows.
    PastTheFirstCover();
    int seenAt = -1;
    for (int frame = 0; frame < 8 * 60 && seenAt < 0; ++frame) {
        app->Step();
        for (const rt::UiElementInfo& e : rt::CollectUiElements(world()))
            if (e.name == "TapToStart" && e.active && e.alpha > 0.05f && e.rect.w > 10)
                seenAt = frame;
    }
    ASSERT_GE(seenAt, 0) << "\"Tap to start\" never showed";
    rt::Input& in = world().Extension<rt::Input>();
    in.PushTouch(0, rt::TouchPhase::Down, 270, 600);
    in.PushTouch(0, rt::TouchPhase::Up, 270, 600);
    app->StepSeconds(0.1);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_TRUE(GameManager::instance->gameIsStarted) << "seen at frame " << seenAt;
}
