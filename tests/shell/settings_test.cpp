// The settings grid of the title: the gear, press feedback, the haptics toggle, night mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/game_fixture.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/world.h"
#include "platform/services/device_info.h"
#include "platform/storage/temp_dir.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "shell/button_animation.h"
#include "shell/button_vibrate.h"
#include "shell/canvas_menu_manager.h"
#include "shell/dynamic_fog_night_mode_handler.h"
#include "shell/grid_top_left_set_canvas_order.h"
#include "shell/night_mode_element.h"
#include "shell/night_mode_icon_handler.h"

namespace {

class SettingsTest : public GameTest {
  protected:
    void Game(bool canVibrate = true) {
        AppConfig cfg;
        cfg.dataDir = dir.path();
        cfg.device.canVibrate = canVibrate;
        StartToGameScene(std::move(cfg));
        PastTheFirstCover();
        app->StepSeconds(0.2);
    }
    rt::SceneObject* Find(const char* name) { return world().FindObject(name); }
    GridTopLeftSetCanvasOrder* Grid() {
        return world().FindObjectOfType<GridTopLeftSetCanvasOrder>();
    }
    // The grid opens along the top (a column would cover the title's left edge).
    static float Spread(GridTopLeftSetCanvasOrder* g) {
        return g->alongX ? g->grid->spacing.x : g->grid->spacing.y;
    }
    std::vector<rt::CanvasGroup*> Groups() {
        std::vector<rt::CanvasGroup*> g;
        Grid()->gameObject()->GetComponentsInChildren(g, true);
        return g;
    }
    testutil::TempDir dir;
};

TEST_F(SettingsTest, TheGearFoldsTheSettingsOutAndBackAndAQuickSecondPressStopsTheFirst) {
    Game();
    GridTopLeftSetCanvasOrder* grid = Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(Find("ButtonSettings"), nullptr);
    for (const char* name :
         {"ButtonFX", "ButtonVibrate", "ButtonNightMode", "ButtonColourSafe", "ButtonReducedMotion",
          "ButtonSensitivity", "ButtonLargeText", "ButtonGhost"})
        EXPECT_NE(Find(name), nullptr) << name;
    EXPECT_TRUE(grid->alongX);
    // Closed: tucked under the gear, which draws on top.
    EXPECT_FLOAT_EQ(Spread(grid), -50.6f);
    EXPECT_FALSE(grid->isOpen);
    std::vector<rt::Canvas*> canvases;
    grid->gameObject()->GetComponentsInChildren(canvases, true);
    ASSERT_EQ(canvases.size(), 9u);
    EXPECT_GT(canvases[0]->sortingOrder, canvases[1]->sortingOrder);
    for (rt::CanvasGroup* g : Groups()) {
        EXPECT_EQ(g->alpha, 0);
        EXPECT_FALSE(g->interactable);
    }

    grid->OnClicked();
    app->StepSeconds(0.1);
    const float midway = Spread(grid);
    EXPECT_GT(midway, -50.6f);
    EXPECT_LT(midway, 8.54f);
    grid->OnClicked();  // closing again before the opening ended
    app->StepSeconds(0.05);
    EXPECT_LT(Spread(grid), midway);  // the opening tween no longer pulls it up
    app->StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Spread(grid), -50.6f);
    EXPECT_FALSE(grid->isOpen);

    grid->OnClicked();
    app->StepSeconds(0.35);
    EXPECT_TRUE(grid->isOpen);
    EXPECT_FLOAT_EQ(Spread(grid), 8.54f);
    for (rt::CanvasGroup* g : Groups()) {
        EXPECT_FLOAT_EQ(g->alpha, 1);
        EXPECT_TRUE(g->interactable);
    }
    ListenerManager::onSceneLoaded->Invoke();
    EXPECT_FALSE(grid->isOpen);
    EXPECT_FLOAT_EQ(Spread(grid), -50.6f);
}

TEST_F(SettingsTest, APressBlocksTouchesForItsFifthOfASecondAndTicks) {
    Game();
    std::vector<bool> blocks;
    // The listener keeps a pointer to the vector, and the static event keeps the address of this
    // local object. It must be removed before the test returns, or a later event would call into a
    // dead stack frame.
    struct Listener {
        std::vector<bool>* out;
        void On(bool b) { out->push_back(b); }
    } l{&blocks};
    ListenerManager::doBlockTouch->AddListener<&Listener::On>(&l);
    int clicks = 0;
    struct Clicks {
        int* n;
        void On() { ++*n; }
    } c{&clicks};
    ListenerManager::onClick->AddListener<&Clicks::On>(&c);

    auto* anim = Find("ButtonFX")->GetComponent<ButtonAnimation>();
    ASSERT_NE(anim, nullptr);
    anim->OnClicked();
    EXPECT_EQ(clicks, 1);
    // The first check falls 0.1 seconds into the press, inside its 0.2 seconds. The later wait of
    // 0.12 brings the total to 0.22, just past the end.
    app->StepSeconds(0.1);
    ASSERT_FALSE(blocks.empty());
    for (bool b : blocks) EXPECT_TRUE(b);
    EXPECT_FALSE(anim->button->interactable);
    EXPECT_LT(anim->transform()->localScale().x, 1);
    app->StepSeconds(0.12);
    EXPECT_FALSE(blocks.back());
    // Touches are released exactly once per press; a second release could undo a block that
    // something else had asked for meanwhile.
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), false), 1);
    EXPECT_TRUE(anim->button->interactable);
    EXPECT_FLOAT_EQ(anim->transform()->localScale().x, 1);
    ListenerManager::doBlockTouch->RemoveListener<&Listener::On>(&l);
    ListenerManager::onClick->RemoveListener<&Clicks::On>(&c);
}

TEST_F(SettingsTest, APressStoppedByTheMenuStillLetsTouchesGo) {
    Game();
    std::vector<bool> blocks;
    struct Listener {
        std::vector<bool>* out;
        void On(bool b) { out->push_back(b); }
    } l{&blocks};
    ListenerManager::doBlockTouch->AddListener<&Listener::On>(&l);
    auto* anim = Find("ButtonFX")->GetComponent<ButtonAnimation>();
    anim->OnClicked();
    app->StepSeconds(0.05);
    // Killing the tween at 0.05 seconds means it never reaches its normal end. The release of
    // touches and of the button must therefore not depend on the tween completing, or the
    // interface would stay blocked.
    rt::DOKill(anim->transform());  // as the menu does when it scales its elements
    app->StepSeconds(0.05);
    ASSERT_FALSE(blocks.empty());
    EXPECT_FALSE(blocks.back());
    EXPECT_TRUE(anim->button->interactable);
    ListenerManager::doBlockTouch->RemoveListener<&Listener::On>(&l);
}

TEST_F(SettingsTest, WithoutAVibrationDeviceTheHapticsToggleLeavesTheMenu) {
    Game(/*canVibrate=*/false);
    // The search passes true to take in inactive objects too, so the toggle has to be gone and not
    // merely hidden.
    EXPECT_EQ(world().FindObjectOfType<ButtonVibrate>(true), nullptr);
    EXPECT_EQ(Find("ButtonVibrate"), nullptr);
    EXPECT_FALSE(CanvasMenuManager::instance->isVibrationActivated());
    EXPECT_NE(Find("ButtonFX"), nullptr);
}

TEST_F(SettingsTest, TheHapticsToggleFlipsItsMarks) {
    Game();
    auto* v = world().FindObjectOfType<ButtonVibrate>(true);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->vibrateLeft->gameObject()->activeSelf());  // fresh install: on
    // One click clears the stored setting and hides both marks, and the next click brings them
    // back.
    v->OnClicked();
    EXPECT_FALSE(Saved::VIBRATION.Get());
    EXPECT_FALSE(v->vibrateLeft->gameObject()->activeSelf());
    EXPECT_FALSE(v->vibrateRight->gameObject()->activeSelf());
    v->OnClicked();
    EXPECT_TRUE(v->vibrateRight->gameObject()->activeSelf());
}

TEST_F(SettingsTest, NightModeDarkensFogAndSkyAndHoldsAcrossRestarts) {
    Game();
    auto* night = NightModeIconHandler::instance;
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(rt::RenderSettings::fogColor, NightModeIconHandler::colorSun());
    EXPECT_FALSE(NightModeIconHandler::NightModeEnabled());  // fresh install: day
    EXPECT_EQ(night->image->glyph, night->spriteSun);
    std::vector<bool> heard;
    struct Listener {
        std::vector<bool>* out;
        void On(bool b) { out->push_back(b); }
    } l{&heard};
    ListenerManager::onNightMode->AddListener<&Listener::On>(&l);
    night->OnClicked();
    // Comparing the whole list also proves that one click announces the change once.
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(Prefs::GetInt("NightModeEnabled", 0), 1);
    EXPECT_EQ(rt::RenderSettings::fogColor, night->colorNight);
    EXPECT_EQ(rt::Camera::main()->backgroundColor, night->colorNight);
    EXPECT_EQ(night->image->glyph, night->spriteNight);
    ListenerManager::onNightMode->RemoveListener<&Listener::On>(&l);
    // The preferences are written out before the restart, because the second start reads them back
    // from the same folder.
    Prefs::Save();

    Game();
    // The handler is fetched again, since the restart built a new scene and the earlier pointer
    // belongs to the old one.
    night = NightModeIconHandler::instance;
    EXPECT_EQ(night->image->glyph, night->spriteNight);
    EXPECT_EQ(rt::RenderSettings::fogColor, night->colorNight);
    // The level change would normally set a daytime fog colour; at night the night colour has to
    // win over it.
    ListenerManager::onEndlessLevelChanged->Invoke(2);  // the background recolours for the day
    EXPECT_EQ(rt::RenderSettings::fogColor, night->colorNight);
    night->OnClicked();
    EXPECT_EQ(rt::RenderSettings::fogColor, NightModeIconHandler::colorSun());
    // Guards against a hollow pass: if the day and night colours were equal, the fog checks above
    // would prove nothing.
    EXPECT_NE(rt::RenderSettings::fogColor, night->colorNight);
}

TEST_F(SettingsTest, NightModeElementsTakeTheirDisabledColoursAtNight) {
    Game();
    rt::SceneObject* o = world().CreateObject("Element");
    auto* label = o->AddComponent<rt::Text>();
    label->outlineWidth = 4;
    auto* image = o->AddComponent<rt::Image>();
    auto* e = o->AddComponent<NightModeElement>();
    // Four different colours, so that a mix-up between fill and outline, or between day and night,
    // shows up in a comparison.
    const rt::Color day = rt::Color::Hex(0x112233), night = rt::Color::Hex(0x445566),
                    outDay = rt::Color::Hex(0x778899), outNight = rt::Color::Hex(0xaabbcc);
    e->colorEnabled = day, e->colorDisabled = night;
    e->colorOutlineEnabled = outDay, e->colorOutlineDisabled = outNight;
    e->labelOutlineEnabled = true;
    // The first colours are applied within this step, without any event. After that the night
    // event recolours at once, so the later checks need no step.
    app->Step();
    EXPECT_EQ(label->color, day);
    EXPECT_EQ(image->color, day);
    EXPECT_EQ(label->outlineColor, outDay);
    ListenerManager::onNightMode->Invoke(true);
    EXPECT_EQ(label->color, night);
    EXPECT_EQ(image->color, night);
    EXPECT_EQ(label->outlineColor, outNight);
    ListenerManager::onNightMode->Invoke(false);
    EXPECT_EQ(label->color, day);

    // Nothing to recolour: nothing happens.
    world().CreateObject("Bare")->AddComponent<NightModeElement>();
    // Nothing is expected after this, so the case passes by getting through the step and the event
    // without a text or image to work on.
    app->Step();
    ListenerManager::onNightMode->Invoke(true);
}

}  // namespace
