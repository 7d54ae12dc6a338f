// The decoration toggle applies the stored choice when it is enabled, then leaves the menu.
#include "shell/button_hide_decor.h"

#include "../gameplay/run_fixture.h"
#include "core/saved_state.h"
#include "economy/upgrade_manager.h"

namespace {

class ButtonHideDecorTest : public RunTest {
  protected:
    // Both values go in as stored prefs together with the start configuration, so the scene comes
    // up with them already in place. Title(2, 0) means level 2 with a stored off.
    void Title(int level, int shown) {
        AppConfig cfg;
        cfg.setPrefs.push_back({"UpgradeManager_level", level});
        cfg.setPrefs.push_back({"ButtonHideDecor", shown});
        StartToGameScene(std::move(cfg));
    }
};

TEST_F(ButtonHideDecorTest, AStoredOffHidesTheSceneryAndTheToggleLeavesOnceTheCohortIsKnown) {
    Title(2, 0);
    ASSERT_TRUE(UpgradeManager::instance);
    EXPECT_FALSE(UpgradeManager::instance->PREFAB_DECOR->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !world().FindObject("ButtonHideDecor"); }, 120));
    bool anyToggle = false;
    // Passing true also searches inactive children, so a toggle that had only been switched off
    // would still be found here. The toggle has to be gone from the scene, not just out of sight.
    for (rt::SceneObject* r : world().roots())
        if (r->GetComponentInChildren<ButtonHideDecor>(true)) anyToggle = true;
    EXPECT_FALSE(anyToggle);
}

TEST_F(ButtonHideDecorTest, AtLevelZeroTheToggleIsHiddenAndTheSceneryStays) {
    Title(0, 1);
    EXPECT_TRUE(UpgradeManager::instance->PREFAB_DECOR->activeSelf());
    EXPECT_FALSE(world().FindObject("ButtonHideDecor"));
}

TEST_F(ButtonHideDecorTest, AClickFlipsTheStoredChoiceAndTheScenery) {
    Title(1, 1);
    // A toggle of our own: the scene's has left the menu by now.
    rt::SceneObject* o = world().CreateObject("Toggle");
    rt::SceneObject* no = world().CreateObject("ImageNO", o);
    // The object stays inactive until imageNO is set, because the component's start-up on
    // activation already has to set that image from the stored choice.
    o->SetActive(false);
    auto* toggle = o->AddComponent<ButtonHideDecor>();
    toggle->imageNO = no;
    o->SetActive(true);
    EXPECT_FALSE(no->activeSelf());
    toggle->OnClicked();
    // The fallback is 1, so reading 0 proves the click really stored a value.
    EXPECT_EQ(Prefs::GetInt("ButtonHideDecor", 1), 0);
    EXPECT_FALSE(UpgradeManager::instance->PREFAB_DECOR->activeSelf());
    EXPECT_TRUE(toggle->imageNO->activeSelf());
    toggle->OnUpdateWorldBuilder(2);  // a purchase shows the scenery again
    EXPECT_EQ(Prefs::GetInt("ButtonHideDecor", 1), 1);
    EXPECT_TRUE(UpgradeManager::instance->PREFAB_DECOR->activeSelf());
}

}  // namespace
