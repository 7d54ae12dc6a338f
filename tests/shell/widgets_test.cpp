// The small interface components: row spacing, following position, rotations, the noise
// wobble, and the ones that act on creation, on enabling or on a scene load.
#include <gtest/gtest.h>

#include <cmath>

#include "app/game_fixture.h"
#include "core/listener_manager.h"
#include "platform/runtime/world.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"
#include "shell/anime_dash_shake.h"
#include "shell/button_horizontal_logic.h"
#include "shell/destroy_widgets.h"
#include "shell/enable_widgets.h"
#include "shell/force_widgets.h"
#include "shell/parent_button_position.h"
#include "shell/rotate_widgets.h"

namespace {

class WidgetsTest : public GameTest {
  protected:
    // The widgets need a live world to be created in and stepped, so each test begins in the game
    // scene.
    void SetUp() override { StartToGameScene(); }
    rt::RectTransform* Ui(const char* name, rt::SceneObject* parent = nullptr) {
        return rt::CreateUiObject(world(), name, parent);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) app->Step();
    }
};

TEST(ButtonHorizontalLogicTest, SpacingByRowLength) {
    EXPECT_LT(ButtonHorizontalLogic::SpacingFor(5), 0);  // the scene's own
    // The expected values fit 2.63 + 100 / (n - 1): three buttons give 2.63 + 50 = 52.63, two give
    // 102.63 and six give 22.63. Five is an exception that yields a negative number, as do rows of
    // one or none.
    EXPECT_NEAR(ButtonHorizontalLogic::SpacingFor(3), 52.63f, 1e-4);
    EXPECT_NEAR(ButtonHorizontalLogic::SpacingFor(2), 102.63f, 1e-4);
    EXPECT_NEAR(ButtonHorizontalLogic::SpacingFor(6), 22.63f, 1e-4);
    EXPECT_LT(ButtonHorizontalLogic::SpacingFor(1), 0);  // nothing to spread, no division by 0
    EXPECT_LT(ButtonHorizontalLogic::SpacingFor(0), 0);
}

TEST_F(WidgetsTest, ARowOfThreeIsSpreadOnceTheMenuHasSettled) {
    for (int n : {3, 5}) {
        rt::RectTransform* row = Ui("Row");
        auto* layout = row->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
        // The 7 is a marker value: it shows that the spacing is still untouched after the first
        // step, and that a row of five is left as it was even later.
        layout->spacing = 7;
        for (int i = 0; i < n; ++i) Ui("Button", row->gameObject());
        row->gameObject()->AddComponent<ButtonHorizontalLogic>()->layout = layout;
        Steps(1);
        EXPECT_FLOAT_EQ(layout->spacing, 7);  // waits two frames after the cohort object
        Steps(3);
        EXPECT_NEAR(layout->spacing, n == 3 ? 52.63f : 7, 1e-4) << n;
    }
}

TEST_F(WidgetsTest, AnElementFollowsTheFirstActiveReference) {
    rt::RectTransform* a = Ui("A");
    rt::RectTransform* b = Ui("B");
    a->SetAnchoredPosition({0, 100});
    b->SetAnchoredPosition({0, -200});
    rt::RectTransform* me = Ui("Me");
    me->SetAnchoredPosition({40, 130});
    me->gameObject()->SetActive(false);
    auto* follow = me->gameObject()->AddComponent<ParentButtonPosition>();
    follow->otherRects = {a, b};
    me->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(follow->yDecal, 30);
    a->gameObject()->SetActive(false);
    Steps(1);
    EXPECT_EQ(me->anchoredPosition(), (rt::Vec2{40, -170}));
    b->SetAnchoredPosition({b->anchoredPosition().x, -250});
    Steps(1);
    EXPECT_FLOAT_EQ(me->anchoredPosition().y, -220);
}

TEST_F(WidgetsTest, RotationsLoopAndStopWhenDisabled) {
    rt::RectTransform* rock = Ui("Rock");
    rock->gameObject()->AddComponent<RotateAnimUI>();
    rt::RectTransform* turn = Ui("Turn");
    turn->gameObject()->AddComponent<UIRotate360>();
    // Euler angles come back as 0 to 360, so those above 180 are brought below zero: 354 becomes
    // -6.
    auto z = [](rt::RectTransform* r) {
        float a = r->transform()->localEulerAngles().z;
        return a > 180 ? a - 360 : a;
    };
    EXPECT_NEAR(z(rock), 6, 1e-3);
    // The limits start beyond the swing on the wrong sides, so the first sample replaces both.
    float lo = 10, hi = -10;
    for (int i = 0; i < 150; ++i) {  // two and a half seconds: there, back and there again
        app->Step();
        lo = std::min(lo, z(rock)), hi = std::max(hi, z(rock));
    }
    EXPECT_NEAR(lo, -6, 0.2);
    EXPECT_NEAR(hi, 6, 0.2);
    // Clockwise: 5 s is a quarter turn of the 20 s one.
    app->StepSeconds(2.5);
    // Together with the 150 steps above, 5 seconds have passed: 360 * 5 / 20 = 90 degrees,
    // negative because the turn is clockwise.
    EXPECT_NEAR(z(turn), -90, 1);
    turn->gameObject()->SetActive(false);
    EXPECT_NEAR(z(turn), 0, 1e-3);
    rock->gameObject()->SetActive(false);
    // The angle is read after switching off, then compared again half a second later, so a
    // rotation still running in the background would show.
    const float held = z(rock);
    turn->gameObject()->SetActive(true);
    app->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(z(rock), held);
}

TEST_F(WidgetsTest, TheWobbleStaysWithinItsMagnitudeOnItsAxesOnly) {
    rt::SceneObject* o = world().CreateObject("Wobbly");
    auto* shake = o->AddComponent<AnimeDashShake>();
    shake->Magnitude = 2;
    float maxA = 0;
    for (int i = 0; i < 120; ++i) {
        app->Step();
        const rt::Vec3 p = o->transform().localPosition();
        EXPECT_LE(std::fabs(p.x), 2.0f);
        EXPECT_LE(std::fabs(p.y), 2.0f);
        EXPECT_EQ(p.z, 0);                                            // pZ off
        EXPECT_EQ(o->transform().localScale(), (rt::Vec3{1, 1, 1}));  // no scale axis
        maxA = std::max(maxA, std::fabs(p.x));
    }
    EXPECT_GT(maxA, 0.05f);
    // An interface element wobbles about its place.
    rt::RectTransform* r = Ui("Gem");
    r->SetAnchoredPosition({300, 400});
    r->gameObject()->AddComponent<AnimeDashShake>()->Magnitude = 5;
    for (int i = 0; i < 60; ++i) {
        app->Step();
        EXPECT_LE(std::fabs(r->anchoredPosition().x - 300), 5.0f);
        EXPECT_LE(std::fabs(r->anchoredPosition().y - 400), 5.0f);
    }
    r->gameObject()->SetActive(false);
    EXPECT_EQ(r->anchoredPosition(), (rt::Vec2{300, 400}));
}

TEST_F(WidgetsTest, ElementsThatActOnCreationEnablingOrSceneLoad) {
    // Gone at creation or start.
    rt::SceneObject* green = world().CreateObject("Green");
    green->AddComponent<ButtonBackgroundGreen>();
    rt::SceneObject* red = world().CreateObject("Red");
    red->AddComponent<PlayerRedPoint>();
    rt::SceneObject* android = world().CreateObject("Android");
    android->AddComponent<DestroyIfAndroid>();
    rt::SceneObject* overMenu = world().CreateObject("OverMenu");
    overMenu->AddComponent<DestroyIfGameOverMenuEnabled>();  // the panel is off: it stays
    Steps(3);
    EXPECT_EQ(world().FindObject("Green"), nullptr);
    EXPECT_EQ(world().FindObject("Red"), nullptr);
    EXPECT_EQ(world().FindObject("Android"), nullptr);
    EXPECT_NE(world().FindObject("OverMenu"), nullptr);

    // Enabling switches the other object off.
    rt::SceneObject* other = world().CreateObject("Other");
    rt::SceneObject* switcher = world().CreateObject("Switcher");
    switcher->SetActive(false);
    switcher->AddComponent<DIsableObjectIfEnable>()->objectToDisable = other;
    EXPECT_TRUE(other->activeSelf());
    switcher->SetActive(true);
    EXPECT_FALSE(other->activeSelf());

    // Label fixes.
    rt::RectTransform* label = Ui("Label");
    auto* text = label->gameObject()->AddComponent<rt::Text>();
    text->text = "left from the last run";
    label->gameObject()->AddComponent<ForceTextUnderline>();
    label->gameObject()->AddComponent<ResetTextWhenSceneLoaded>();
    label->gameObject()->AddComponent<SetText>();
    EXPECT_TRUE(text->underline());
    EXPECT_EQ(text->text, "Open Leaderboard");
    Steps(1);
    ListenerManager::onSceneLoaded->Invoke();
    EXPECT_EQ(text->text, "");

    // Image colour, mask switch, stored position.
    rt::RectTransform* pic = Ui("Picture");
    auto* img = pic->gameObject()->AddComponent<rt::Image>();
    auto* mask = pic->gameObject()->AddComponent<rt::Mask>();
    pic->gameObject()->AddComponent<ForceUiImageColor>()->color = rt::Color::Hex(0x336699);
    pic->gameObject()->AddComponent<ActivateMask>()->enabledMe = false;
    Steps(1);
    EXPECT_EQ(img->color, rt::Color::Hex(0x336699));
    EXPECT_FALSE(mask->enabled());

    rt::RectTransform* placed = Ui("Placed");
    placed->gameObject()->SetActive(false);
    auto* force = placed->gameObject()->AddComponent<ForceRectransformPosition>();
    force->x = 12, force->y = -34;
    placed->gameObject()->SetActive(true);
    EXPECT_EQ(placed->anchoredPosition(), (rt::Vec2{12, -34}));
    placed->SetAnchoredPosition({5, 6});
    force->SaveCurrentPosition();
    EXPECT_EQ(force->x, 5);
    EXPECT_EQ(force->y, 6);
}

}  // namespace
