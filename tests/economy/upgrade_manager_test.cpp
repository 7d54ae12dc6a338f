// Upgrades end to end in the game scene: price and level, the button, a purchase with its
// camera flight, touch blocking, the decorations across reloads, the scenery root's follow.
#include "economy/upgrade_manager.h"

#include <string>
#include <vector>

#include "../gameplay/run_fixture.h"
#include "core/debug.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "economy/button_upgrade.h"
#include "gameplay/smooth_camera_2d.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "scenes/decorations.h"
#include "scenes/game_scene_upgrades.h"
#include "shell/decor_element_order.h"

namespace {

// The listeners are registered as plain static functions, so what they hear is kept in static
// lists. Tests compare the levels in them to see that a start and an end were announced once.
struct Heard {
    static inline std::vector<int> started, done;
    static void OnStart(int level) { started.push_back(level); }
    static void OnDone(int level) { done.push_back(level); }
};

class UpgradeTest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        // Static lists outlive a test, so they are emptied before each one.
        Heard::started.clear();
        Heard::done.clear();
    }
    // The title screen of a game with these stored diamonds and level; the build-flag
    // shortcut of development builds (every purchase affordable) is off unless asked.
    void Title(int diamonds, int level, bool developmentBuild = false) {
        AppConfig cfg;
        cfg.setPrefs.push_back({"_DIAMOND", diamonds});
        cfg.setPrefs.push_back({"UpgradeManager_level", level});
        ReadyToStart(std::move(cfg));
        // Set after the game has started, so that the value asked for here is the one in force
        // when the test presses the button.
        Debug::developmentBuild = developmentBuild;
        ListenerManager::onUpdateWorldBuilder->AddListener(&Heard::OnStart);
        ListenerManager::onUpdateWorldBuilderDone->AddListener(&Heard::OnDone);
        app->StepSeconds(0.5);
    }
    UpgradeManager* um() { return UpgradeManager::instance; }
    // Gives null when there is no such object, and the callers that expect a button have to check
    // or know that it is there.
    ButtonUpgrade* button() {
        rt::SceneObject* o = world().FindObject("ButtonUpgrade");
        return o ? o->GetComponent<ButtonUpgrade>() : nullptr;
    }
    void Press() {
        ButtonUpgrade* b = button();
        ASSERT_TRUE(b);
        b->gameObject()->GetComponent<rt::Button>()->Click();
    }
    // Counts events by the key name and the number of values, whatever the event itself is called.
    int unlocks() {
        int n = 0;
        for (auto& e : analytics.events)
            for (auto& [key, v] : e.values)
                if (key == "worldbuilder_number" && e.values.size() == 2) ++n;
        return n;
    }
    // Searches from the newest event backwards and gives -1 when nothing was reported. The number
    // must be the second value and an int.
    int lastUnlock() {
        for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it)
            if (it->values.size() == 2 && it->values[1].first == "worldbuilder_number")
                return std::get<int>(it->values[1].second);
        return -1;
    }
    // The flight is followed through the depth of the main camera.
    float cameraZ() { return rt::Camera::main()->transform()->position().z; }
    int decorChildren() { return um()->PREFAB_DECOR->childCount(); }
};

TEST_F(UpgradeTest, FreshInstallHasLevelZeroPriceHundredAndNoDecorations) {
    Title(0, 0);
    ASSERT_TRUE(um());
    EXPECT_EQ(um()->level(), 0);
    EXPECT_EQ(um()->price(), 100);
    EXPECT_FALSE(um()->sold_out());
    EXPECT_TRUE(um()->UPGRADABLES_SPAWNED.empty());
    EXPECT_EQ(decorChildren(), 0);
    EXPECT_GE(int(um()->UPGRADABLES.size()), 12);
    // The list of available upgrades must match the decorations the game can build, since the
    // level is used as a position in that list.
    EXPECT_EQ(int(um()->UPGRADABLES.size()), Decorations::Count());
}

TEST_F(UpgradeTest, PriceGrowsByTheStepTimesTheMultiplier) {
    Title(0, 0);
    struct Case {
        float first, step, mult;
        int level, price;
    };
    // The price is first + step x multiplier x level: 100 + 100 x 2 x 2 is 500. In the last row 50
    // + 25 x 1.5 x 3 is 162.5, and the fraction is dropped.
    const Case cases[] = {{100, 100, 1, 0, 100},
                          {100, 100, 1, 1, 200},
                          {100, 100, 1, 4, 500},
                          {100, 100, 2, 2, 500},
                          {50, 25, 1.5f, 3, 162}};
    for (const Case& c : cases) {
        um()->price_first = c.first;
        um()->price_update = c.step;
        um()->price_mutl = c.mult;
        // The level is written straight to the saved state, so the price has to be worked out from
        // it at the call and not kept from before.
        Saved::UpgradeManager_level.Set(c.level);
        EXPECT_EQ(um()->price(), c.price) << c.level << " x " << c.mult;
        // Must come after the price call, which also leaves its result in this field.
        EXPECT_EQ(um()->m_price, c.price);
    }
}

TEST_F(UpgradeTest, NinetyNineDiamondsShowNoArrowAndAPressDoesNothing) {
    Title(99, 0);
    button()->Refresh();
    EXPECT_FALSE(button()->notifArrow->gameObject()->activeSelf());
    EXPECT_FALSE(button()->notifBadge->gameObject()->activeSelf());
    EXPECT_EQ(button()->price_TM->text, "100");
    EXPECT_EQ(button()->level_TM->text, "0");
    Press();
    app->StepSeconds(3.5);
    EXPECT_EQ(Util::GetDiamond(), 99);
    EXPECT_EQ(Util::GetDiamond(), 99);
    EXPECT_EQ(um()->level(), 0);
    EXPECT_EQ(decorChildren(), 0);
    EXPECT_EQ(unlocks(), 0);
    EXPECT_TRUE(Heard::started.empty());
}

TEST_F(UpgradeTest, APurchaseAtLevelOnePaysTwoHundredAndBuildsTheSecondDecoration) {
    Title(250, 1);
    EXPECT_EQ(decorChildren(), 1);  // the level bought before, spawned at the load
    button()->Refresh();
    EXPECT_TRUE(button()->notifArrow->gameObject()->activeSelf());
    EXPECT_EQ(button()->price_TM->text, "200");
    Press();
    EXPECT_EQ(Util::GetDiamond(), 50);
    EXPECT_EQ(Util::GetDiamond(), 50);
    EXPECT_EQ(Saved::UpgradeManager_level.Get(), 2);
    EXPECT_EQ(um()->level(), 2);
    EXPECT_EQ(int(um()->UPGRADABLES_SPAWNED.size()), 2);
    EXPECT_EQ(decorChildren(), 2);
    EXPECT_EQ(unlocks(), 1);
    EXPECT_EQ(lastUnlock(), 2);
    EXPECT_EQ(um()->lastActivated->name, um()->UPGRADABLES[1]->name);

    // The flight: out to the decoration's camera depth in 1 s while it rises 50 units over
    // 2 s, then back; the menu steps aside meanwhile.
    const float target = um()->lastActivated->GetComponent<DecorElementOrder>()->cameraPositionZ;
    app->StepSeconds(1.05);
    EXPECT_NEAR(cameraZ(), target, 0.05f);
    EXPECT_EQ(Heard::started, std::vector<int>{2});
    EXPECT_LT(um()->lastActivated->transform().localPosition().y, UpgradeManager::yDecal - 1);
    app->StepSeconds(1.0);
    EXPECT_NEAR(um()->lastActivated->transform().localPosition().y, UpgradeManager::yDecal, 0.3f);
    EXPECT_TRUE(Heard::done.empty());
    app->StepSeconds(1.1);
    EXPECT_EQ(Heard::done, std::vector<int>{2});
    EXPECT_NEAR(cameraZ(), SmoothCamera2D::instance->z, 0.01f);
    EXPECT_FALSE(um()->isUpgrading);
    EXPECT_TRUE(SmoothCamera2D::instance->enabled());
    EXPECT_EQ(button()->price_TM->text, "300");
    EXPECT_EQ(button()->level_TM->text, "2");
}

TEST_F(UpgradeTest, ASecondPressDuringTheFlightDoesNothing) {
    Title(1000, 0);
    Press();
    app->StepSeconds(0.5);
    EXPECT_TRUE(um()->isUpgrading);
    um()->DoUpgrade();  // straight past the faded menu as well
    Press();
    app->StepSeconds(1.0);
    um()->DoUpgrade();
    app->StepSeconds(2.0);
    EXPECT_EQ(Util::GetDiamond(), 900);
    EXPECT_EQ(um()->level(), 1);
    EXPECT_EQ(unlocks(), 1);
    EXPECT_EQ(Heard::done, std::vector<int>{1});
}

TEST_F(UpgradeTest, TouchesAreBlockedForTheWholeFlightAndRestoredAtItsEnd) {
    Title(1000, 0);
    Press();
    // The checks fall at 0.3, 1.5 and 2.8 seconds, all inside a flight of about 3 seconds.
    for (double wait : {0.3, 1.2, 1.3}) {  // flight out, rise, flight back
        app->StepSeconds(wait);
        EXPECT_TRUE(gm()->BlockTouch) << wait;
        Tap();
        EXPECT_FALSE(gm()->gameIsStarted) << wait;
    }
    ASSERT_TRUE(StepUntil([&] { return !Heard::done.empty(); }, 120));
    // Touches are checked half a second after the end is announced, not in the same frame.
    app->StepSeconds(0.5);
    EXPECT_FALSE(gm()->BlockTouch);
    Tap();
    EXPECT_TRUE(gm()->gameIsStarted);
}

TEST_F(UpgradeTest, AStoredLevelAboveTheDecorationsReadsAsTheirNumberAndRemovesTheButton) {
    Title(5000, 99);
    const int n = Decorations::Count();
    // The stored 99 is cut to the number of decorations on reading. Without that the spawning loop
    // would run past the end of the list.
    EXPECT_EQ(um()->level(), n);
    EXPECT_TRUE(um()->sold_out());
    EXPECT_EQ(int(um()->UPGRADABLES_SPAWNED.size()), n);
    EXPECT_EQ(decorChildren(), n);
    rt::SceneObject* o = nullptr;
    // The button no longer hangs under the menu, so it is looked up among the roots of the world.
    for (rt::SceneObject* r : world().roots())
        if (r->name == "ButtonUpgrade") o = r;
    ASSERT_TRUE(o) << "detached from the menu";
    EXPECT_FALSE(o->activeSelf());
    // Writing stores the capped value.
    um()->level(n + 5);
    EXPECT_EQ(Saved::UpgradeManager_level.Get(), n);
}

TEST_F(UpgradeTest, TheLastPurchaseRemovesTheButtonAtItsNextRefresh) {
    const int n = Decorations::Count();
    // One level short of the end, so a single purchase sells everything out.
    Title(100000, n - 1);
    Press();
    ASSERT_TRUE(StepUntil([&] { return !Heard::done.empty(); }, 400));
    // The button takes itself away on a refresh, which may come a frame after the flight has
    // ended.
    app->Step();
    EXPECT_TRUE(um()->sold_out());
    // Passes whether the button is gone from the world or merely inactive.
    EXPECT_FALSE(button() && button()->gameObject()->activeInHierarchy());
}

TEST_F(UpgradeTest, DecorationsSurviveReloadsAndAreSpawnedOnce) {
    Title(1000, 2);
    // Keeps references to the objects so that they can be compared by identity after the reload;
    // equal names would also fit freshly spawned copies.
    std::vector<rt::Ref<rt::SceneObject>> before = um()->UPGRADABLES_SPAWNED;
    UpgradeManager* first = um();
    ASSERT_EQ(before.size(), 2u);
    Tap();
    // The run is left alone until it ends by itself, and the next wait lasts until the reloaded
    // title accepts a start.
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 60 * 60));
    ASSERT_TRUE(StepUntil([&] { return gm() && gm()->canContinueStart; }, 60 * 20));
    EXPECT_EQ(um(), first);
    ASSERT_EQ(um()->UPGRADABLES_SPAWNED.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(um()->UPGRADABLES_SPAWNED[i].get(), before[i].get());
    EXPECT_EQ(decorChildren(), 2);
    int managers = 0;
    // The surviving manager sits at the root of the world, and a reload that added another one
    // would make this 2.
    for (rt::SceneObject* r : world().roots())
        if (r->GetComponent<UpgradeManager>()) ++managers;
    EXPECT_EQ(managers, 1);
}

TEST_F(UpgradeTest, ASecondManagerDestroysItself) {
    Title(0, 0);
    UpgradeManager* first = um();
    rt::SceneObject* o = world().CreateObject("UpgradeManager");
    o->AddComponent<UpgradeManager>();
    // The duplicate needs a frame to remove itself. The first one must stay the shared instance,
    // and the lookup by name must find it again.
    app->Step();
    EXPECT_EQ(um(), first);
    EXPECT_EQ(world().FindObject("UpgradeManager"), first->gameObject());
}

TEST_F(UpgradeTest, TheSceneryFollowsTheBallSidewaysButNeverInDepth) {
    Title(0, 3);
    rt::Transform& decor = um()->PREFAB_DECOR->transform();
    const float z = decor.position().z;
    SteerTo(2);
    app->Step();
    EXPECT_NEAR(decor.position().x, 2, 1e-3f);  // before the run: at once
    Tap();
    SteerTo(-3);
    // During a run the scenery trails the ball: after a second it has left 2 but has not yet
    // reached -3.
    app->StepSeconds(1.0);
    const float x = decor.position().x;
    EXPECT_LT(x, 2);
    EXPECT_GT(x, -3);  // lagging behind
    // Compared as equal, not near, because the follow must leave the depth alone.
    EXPECT_FLOAT_EQ(decor.position().z, z);
}

TEST_F(UpgradeTest, DevelopmentBuildsBuyWithoutDiamonds) {
    // The balance is 0 against a price of 100, so the development flag alone makes the purchase
    // possible.
    Title(0, 0, true);
    EXPECT_TRUE(um()->CanUpgrade());
    Press();
    EXPECT_EQ(um()->level(), 1);
}

// Without a run controller nothing is paid and the way stays open for the next purchase.
TEST(UpgradeManagerAlone, APurchaseWithoutARunControllerLeavesNoPurchaseRunning) {
    // Declared before the application, which holds a pointer to it, so that it is destroyed after
    // it.
    CaptureSink sink;
    AppConfig cfg;
    cfg.analytics = &sink;
    // Builds the upgrade world alone, which leaves the manager without a run controller.
    cfg.gameScene = [](rt::World& w) { GameScene::BuildUpgradeWorld(w); };
    Application app(cfg);
    ASSERT_TRUE(app.StepUntil([] { return UpgradeManager::instance; }, 2000));
    app.Step();
    Debug::developmentBuild = true;  // affordable without a balance
    UpgradeManager* u = UpgradeManager::instance;
    u->DoUpgrade();
    // If the mark stayed set, later calls would be turned away as if a flight were still running.
    EXPECT_FALSE(u->isUpgrading);
    EXPECT_EQ(u->level(), 0);
    Debug::developmentBuild = false;
    EXPECT_FALSE(u->CanUpgrade());  // no run controller: not affordable
}

}  // namespace
