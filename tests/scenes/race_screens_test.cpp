#include "scenes/race_screens.h"

#include "../race/race_fixture.h"
#include "platform/ui/button.h"
#include "race/button_switch_mode.h"
#include "race/progression_race.h"
#include "race/text_race_mode_level_corner.h"

namespace {

class RaceScreensTest : public RaceTest {
  protected:
    // The scene callback fills `screens` and RaceScene::ball, so both are usable only once
    // StartToGameScene has run it; Wire therefore comes after the start.
    void Build(std::vector<PrefAssignment> prefs) {
        AppConfig cfg;
        cfg.setPrefs = std::move(prefs);
        cfg.gameScene = [this](rt::World& w) {
            RaceScene::ball = w.CreateObject("Player");
            w.CreateObject("GameManager")->AddComponent<GameManager>();
            rt::SceneObject* root = w.CreateObject("Menu");
            screens = GameScene::BuildRaceScreens(w, root, w.CreateObject("Title", root));
        };
        StartToGameScene(std::move(cfg));
        RaceScene::Wire();
        for (int i = 0; i < 3; ++i) app->Step();
    }
    GameScene::RaceScreens screens;
};

TEST_F(RaceScreensTest, TheModeButtonFlipsTheStoredModeAndTheMenuFollows) {
    Build({{"IS_RACE_MODE", 0}, {"RACE_LEVEL", 3}});
    rt::Button* button = screens.modeButton->gameObject()->GetComponent<rt::Button>();
    EXPECT_FALSE(rm()->textNumRace->gameObject()->activeSelf());
    button->Click();
    EXPECT_TRUE(GlobalVariable::isRaceMode());
    // The default of -1 tells a mode that was never stored apart from a stored 0 or 1.
    EXPECT_EQ(app->prefs().GetInt("IS_RACE_MODE", -1), 1);
    EXPECT_TRUE(rm()->textNumRace->gameObject()->activeSelf());
    EXPECT_EQ(rm()->textNumRace->text, "RACE 3");
    EXPECT_EQ(screens.corner->textCorner->text, "RACE 3");
    button->Click();
    EXPECT_FALSE(GlobalVariable::isRaceMode());
    EXPECT_EQ(app->prefs().GetInt("IS_RACE_MODE", -1), 0);
    EXPECT_TRUE(rm()->textENDLESS->gameObject()->activeSelf());
    EXPECT_EQ(screens.corner->textCorner->text, "RACE 3");  // endless leaves the corner alone
}

TEST_F(RaceScreensTest, TheMarkerStandsHalfwayWhenTheBallIsHalfwayAndBackAtTheStartAfterALoad) {
    Build({{"IS_RACE_MODE", 1}, {"RACE_LEVEL", 3}});
    ProgressionRace* bar = screens.progression;
    ASSERT_GT(bar->width, 0.0f);
    EXPECT_FLOAT_EQ(GlobalVariable::distZEnd(), 250.0f);
    ListenerManager::onPlayerMove->Invoke({0, 0, 125});
    EXPECT_FLOAT_EQ(bar->playerImage->anchoredPosition().x, bar->width / 2);
    ListenerManager::onSceneLoaded->Invoke();
    EXPECT_FLOAT_EQ(bar->playerImage->anchoredPosition().x, 0.0f);
}

TEST_F(RaceScreensTest, TheButtonWigglesEveryTwoSecondsAndAHiddenButtonIsOff) {
    Build({{"IS_RACE_MODE", 0}});
    rt::Transform* t = &screens.modeButton->textToBounce->transform();
    screens.modeButton->gameObject()->SetActive(false);  // enabling starts the wiggle afresh
    screens.modeButton->gameObject()->SetActive(true);
    // 1.9 s is just short of the two-second beat; the next 0.2 s reach 2.1 s, just past it.
    StepSeconds(1.9);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    StepSeconds(0.2);
    EXPECT_GT(t->localScale().x, 1.0f);
    screens.modeButton->Hide();
    // Hide gets 0.4 s before the button must be off, whereas Show must take effect without a step.
    StepSeconds(0.4);
    EXPECT_FALSE(screens.modeButton->gameObject()->activeSelf());
    screens.modeButton->Show();
    EXPECT_TRUE(screens.modeButton->gameObject()->activeSelf());
    EXPECT_TRUE(screens.modeButton->canvasGroup->interactable);
}

}  // namespace
