#include "platform/ui/scroll_view.h"

#include "platform/input/input.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/mask.h"
#include "platform/ui/ui_fixture.h"

namespace rt::test {
namespace {

// A vertical list: a 400x400 viewport over 400x1000 content, at scale 1.
class ScrollTest : public UiFixture {
  protected:
    ScrollView* scroll = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        ui.SetScreenSize(1080, 1920);
        view = Element("view", canvas, {400, 400});  // centre (540, 960)
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<Mask>();
        content = Element("content", view, {0, 1000});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});  // top at the view's top
        scroll = view->gameObject()->AddComponent<ScrollView>();
        scroll->content = content;
        scroll->horizontal = false;
        Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Drags finger 0 from y0 to y1 (window pixels) in steps of one frame each.
    void DragBy(float y0, float y1, int steps) {
        ui.OnTouch(0, UiTouchPhase::Began, 540, y0);
        for (int i = 1; i <= steps; ++i) {
            ui.OnTouch(0, UiTouchPhase::Moved, 540, y0 + (y1 - y0) * i / steps);
            Frame();
        }
        ui.OnTouch(0, UiTouchPhase::Ended, 540, y1);
    }
};

TEST_F(ScrollTest, StartsAtTheTopAndFollowsTheFinger) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    ui.OnTouch(0, UiTouchPhase::Began, 540, 900);
    ui.OnTouch(0, UiTouchPhase::Moved, 540, 1100);  // drag up 200: the content goes up
    EXPECT_TRUE(scroll->dragging());
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 600, 1e-4f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);  // horizontal scrolling is off
    ui.OnTouch(0, UiTouchPhase::Ended, 540, 1100);
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollTest, InertiaDeceleratesAndStopMovementHalts) {
    DragBy(900, 1100, 10);  // 20 px a frame: 1200 units/s
    EXPECT_GT(scroll->velocity.y, 500);
    float y0 = content->anchoredPosition().y;
    Frame();
    float v1 = scroll->velocity.y, y1 = content->anchoredPosition().y;
    EXPECT_GT(y1, y0);
    Frame();
    EXPECT_LT(scroll->velocity.y, v1);  // slowing down
    scroll->StopMovement();
    float y2 = content->anchoredPosition().y;
    Frames(5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, y2);
}

TEST_F(ScrollTest, ElasticEndsSpringBackAndClampedEndsHold) {
    // Pulled 300 px past the top end: the content lags behind the finger, then springs back.
    DragBy(1100, 800, 5);
    float over = content->anchoredPosition().y;
    EXPECT_LT(over, 0);
    EXPECT_GT(over, -300);
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3f);

    scroll->movementType = ScrollView::Movement::Clamped;
    DragBy(800, 2000, 4);  // far past the bottom end
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
    Frames(30);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(ScrollTest, NormalizedPositionRoundTrips) {
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(content->anchoredPosition().y, 450, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    // Content shorter than the view: pinned at the top by its pivot, position 0.
    content->SetSizeDelta({0, 300});
    content->SetAnchoredPosition({0, 0});
    Frames(30);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollTest, ButtonsInTheListClickOnTapAndScrollOnDrag) {
    RectTransform* item = Element("item", content, {300, 100}, {0, -100});
    item->SetAnchor({0.5f, 1});  // centre 100 below the top of the view
    item->gameObject()->AddComponent<Image>();
    auto* b = item->gameObject()->AddComponent<Button>();
    static int clicks;
    clicks = 0;
    b->onClick.AddListener(+[] { ++clicks; });
    Frame();
    Vec2 c = item->windowRect().center();
    ui.OnTouch(0, UiTouchPhase::Began, c.x, c.y);
    ui.OnTouch(0, UiTouchPhase::Ended, c.x, c.y);
    EXPECT_EQ(clicks, 1);
    DragBy(c.y, c.y + 150, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(content->anchoredPosition().y, 140);
    // Parts of the list scrolled out of the view cannot be touched through the mask.
    Frame();
    Vec2 out = item->windowRect().center();
    EXPECT_GT(out.y, 960 + 200);
    EXPECT_FALSE(ui.HitTest(out.x, out.y));
}

// The wheel reaches the view under the pointer through the input, a step at a time, and
// never scrolls past the ends (no spring: there is no finger to let go).
TEST_F(ScrollTest, TheWheelScrollsTheViewUnderThePointerWithinItsEnds) {
    Input& in = world.Extension<Input>();
    in.PushWheel(540, 960, -1);  // towards the player: further down the list
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, ScrollView::kWheelStep, 1e-3f);
    in.PushWheel(540, 960, 0.5f);  // a smooth wheel's half step back
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, ScrollView::kWheelStep / 2, 1e-3f);
    in.PushWheel(540, 960, 3);
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f) << "held at the top";
    for (int i = 0; i < 3; ++i) in.PushWheel(540, 960, -3);  // one frame's turns add up
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f) << "held at the bottom";
    Frames(30);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
    in.PushWheel(100, 960, 2);  // beside the view
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
}

}  // namespace
}  // namespace rt::test
