// Keyboard and controller focus on the title: a ring on the nearest button, moved by
// direction, pressing what it holds, gone with Back or a touch.
#include "shell/focus_navigator.h"

#include <gtest/gtest.h>

#include <string>

#include "app/game_fixture.h"
#include "core/accessibility.h"
#include "platform/input/input.h"
#include "platform/runtime/world.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/rect_transform.h"
#include "shell/grid_top_left_set_canvas_order.h"

namespace {

using M = rt::Input::FocusMove;

class FocusNavigatorTest : public GameTest {
  protected:
    void SetUp() override {
        fullGameScene = true;  // the title grows in as in the game
        AppConfig cfg;
        cfg.dataDir = dir.path();
        StartToGameScene(std::move(cfg));
        PastTheFirstCover();
        nav = world().FindObjectOfType<FocusNavigator>();
        ASSERT_TRUE(StepUntil([&] { return GearWidth() > 20; }, 1200)) << "the title never grew in";
        ASSERT_NE(nav, nullptr);
    }
    void Move(M m) {
        rt::Input::Get().PressFocusMove(m);
        app->Step();
    }
    float GearWidth() {
        rt::SceneObject* o = world().FindObject("ButtonSettings");
        return o ? o->GetComponent<rt::RectTransform>()->windowRect().w : 0;
    }
    std::string Focused() { return nav->focused() ? nav->focused()->gameObject()->name : ""; }
    testutil::TempDir dir;
    FocusNavigator* nav = nullptr;
};

TEST_F(FocusNavigatorTest, TheRingWalksTheSettingsRowAndPressesWhatItHolds) {
    EXPECT_EQ(nav->ring(), nullptr);  // nothing drawn until a key asks
    ASSERT_GT(nav->Candidates().size(), 3u);
    Move(M::Down);
    EXPECT_EQ(Focused(), "ButtonSettings");
    ASSERT_NE(nav->ring(), nullptr);
    EXPECT_TRUE(nav->ring()->activeInHierarchy());
    EXPECT_EQ(nav->ring()->parent()->name, "ButtonSettings");
    // The ring lies outside the button's edges, all round.
    auto* ring = nav->ring()->GetComponent<rt::RectTransform>();
    auto* gear = nav->focused()->gameObject()->GetComponent<rt::RectTransform>();
    app->Step();
    EXPECT_LT(ring->windowRect().x, gear->windowRect().x);
    EXPECT_GT(ring->windowRect().xMax(), gear->windowRect().xMax());
    EXPECT_TRUE(rt::Input::Get().focusHeld());

    rt::Input::Get().PressFocusPress();  // opens the row
    app->StepSeconds(0.5);
    auto* folding = world().FindObjectOfType<GridTopLeftSetCanvasOrder>();
    ASSERT_TRUE(folding->isOpen);
    EXPECT_EQ(Focused(), "ButtonSettings");  // the press kept the ring
    Move(M::Right);
    EXPECT_EQ(Focused(), "ButtonFX");
    // In a portrait window the row wraps: down goes to the button under this one.
    Move(M::Down);
    EXPECT_EQ(Focused(), "ButtonReducedMotion");
    Move(M::Left);
    ASSERT_EQ(Focused(), "ButtonColourSafe");
    rt::Input::Get().PressFocusPress();
    app->Step();
    EXPECT_TRUE(Accessibility::ColourSafe());
    Move(M::Left);  // nothing further that way: the ring stays
    EXPECT_EQ(Focused(), "ButtonColourSafe");
    Move(M::Up);
    EXPECT_EQ(Focused(), "ButtonSettings");

    rt::Input::Get().PressBack();
    app->Step();
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(nav->ring()->activeSelf());
    EXPECT_FALSE(rt::Input::Get().focusHeld());
}

TEST_F(FocusNavigatorTest, ATouchPutsTheRingAwayAndAButtonThatGoesDoesToo) {
    Move(M::Down);
    ASSERT_EQ(Focused(), "ButtonSettings");
    rt::Input::Get().PushTouch(0, rt::TouchPhase::Down, 270, 600);
    rt::Input::Get().PushTouch(0, rt::TouchPhase::Up, 270, 600);
    app->Step();
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(rt::Input::Get().focusHeld());
}

}  // namespace
