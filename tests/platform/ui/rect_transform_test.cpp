#include "platform/ui/rect_transform.h"

#include <iterator>
#include <string>
#include <utility>

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_fixture.h"

namespace rt::test {
namespace {

struct WindowCase {
    int w, h;
    float scale;  // reference units to window pixels (fit: min of the two ratios)
};
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.w << "x" << c.h;
}

class RectAtWindow : public UiFixture, public ::testing::WithParamInterface<WindowCase> {};

// One tree, laid out at several window sizes: stretched bar with insets, corner badge with
// its pivot at the corner, a centred child of the badge.
TEST_P(RectAtWindow, AnchorsPivotAndSizeFollowTheWindow) {
    const WindowCase wc = GetParam();
    ui.SetScreenSize(wc.w, wc.h);
    const float s = wc.scale, cw = wc.w / s, ch = wc.h / s;  // canvas size in units

    RectTransform* bar = Element("bar", canvas, {});
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({-40, 200});  // 20 in from each side, 200 tall, hanging from the top
    bar->SetAnchoredPosition({0, -10});

    RectTransform* badge = Element("badge", canvas, {120, 80});
    badge->SetAnchor({1, 0});
    badge->SetPivot({1, 0});
    badge->SetAnchoredPosition({-30, 40});

    RectTransform* dot = Element("dot", badge, {20, 20});
    RectTransform* fill = Element("fill", badge, {});
    fill->Stretch(10, 10, 5, 5);
    Frame();

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), s);
    ExpectRect(bar->windowRect(), {20 * s, (ch - 210) * s, (cw - 40) * s, 200 * s});
    ExpectRect(badge->windowRect(), {(cw - 150) * s, 40 * s, 120 * s, 80 * s});
    ExpectRect(dot->windowRect(), {(cw - 150 + 50) * s, (40 + 30) * s, 20 * s, 20 * s});
    ExpectRect(fill->windowRect(), {(cw - 140) * s, 45 * s, 100 * s, 70 * s});
}

INSTANTIATE_TEST_SUITE_P(Windows, RectAtWindow,
                         ::testing::Values(WindowCase{540, 960, 0.5f}, WindowCase{1080, 1920, 1.0f},
                                           WindowCase{1920, 1080, 0.5625f},  // landscape
                                           WindowCase{600, 960, 0.5f}),      // wider phone
                         [](const auto& i) { return ::testing::PrintToString(i.param); });

TEST(CanvasScale, MatchModes) {
    const Vec2 ref = kReferenceResolution;
    EXPECT_FLOAT_EQ(Canvas::ScaleFor(ScreenMatch::Width, ref, {540, 1200}), 0.5f);
    EXPECT_FLOAT_EQ(Canvas::ScaleFor(ScreenMatch::Height, ref, {540, 1200}), 0.625f);
    EXPECT_FLOAT_EQ(Canvas::ScaleFor(ScreenMatch::Fit, ref, {540, 1200}), 0.5f);
    EXPECT_FLOAT_EQ(Canvas::ScaleFor(ScreenMatch::Fit, ref, {1920, 1080}), 0.5625f);
    // Degenerate sizes do not divide by zero.
    EXPECT_FLOAT_EQ(Canvas::ScaleFor(ScreenMatch::Fit, ref, {0, 0}), 1.0f);
}

TEST_F(UiFixture, ScaleAndRotationComeFromTheTransform) {
    RectTransform* panel = Element("panel", canvas, {200, 100});
    RectTransform* child = Element("child", panel, {20, 20}, {50, 0});
    panel->gameObject()->transform().SetLocalScale({2, 2, 1});
    panel->gameObject()->transform().SetLocalEulerAngles({0, 0, 90});
    Frame();
    // Canvas centre is (270, 480) in pixels; the child sits 50 units right of the panel's
    // pivot, doubled and turned a quarter counter-clockwise: straight up by 50 px.
    Vec2 c = child->windowRect().center();
    EXPECT_NEAR(c.x, 270, 0.01f);
    EXPECT_NEAR(c.y, 480 + 50, 0.01f);
    EXPECT_TRUE(panel->ContainsWindowPoint({270 + 40, 480}));  // 100 tall, doubled, turned
    EXPECT_FALSE(panel->ContainsWindowPoint({270 + 60, 480}));
    EXPECT_TRUE(panel->ContainsWindowPoint({270, 480 + 90}));
}

TEST_F(UiFixture, PositionTweensOnTheTransformMoveTheElement) {
    RectTransform* r = Element("r", canvas, {10, 10}, {5, 5});
    Frame();
    Vec3 lp = r->gameObject()->transform().localPosition();
    EXPECT_FLOAT_EQ(lp.x, 1080 / 2 + 5);
    r->gameObject()->transform().SetLocalPosition({lp.x + 20, lp.y, 0});
    Frame();
    EXPECT_FLOAT_EQ(r->anchoredPosition().x, 25);
}

TEST_F(UiFixture, ForceUpdateComputesBeforeThePass) {
    RectTransform* r = Element("r", canvas, {10, 10});
    Frame();
    r->SetAnchoredPosition({100, 0});
    r->ForceUpdate();
    EXPECT_NEAR(r->windowRect().center().x, 270 + 50, 0.01f);
}

// Layout skips rects whose inputs read as after the last pass: a change to any of them after
// settled frames must land exactly where a fresh tree with that change lands.
TEST_F(UiFixture, ChangesAfterSettledFramesLandLikeAFreshLayout) {
    struct Pair {
        RectTransform* panel;
        RectTransform* child;
    };
    auto make = [&] {
        RectTransform* panel = Element("panel", canvas, {200, 100}, {10, 20});
        return Pair{panel, Element("child", panel, {20, 20}, {50, 0})};
    };
    using Change = void (*)(Pair);
    const Change changes[] = {
        [](Pair p) {
            p.child->SetAnchoredPosition({-30, 7});
        },
        [](Pair p) {
            p.child->SetSizeDelta({40, 5});
        },
        [](Pair p) {
            p.child->SetPivot({0, 1});
        },
        [](Pair p) {
            p.child->SetAnchorMin({0, 0});
        },
        [](Pair p) {
            p.panel->SetSizeDelta({300, 50});
        },
        [](Pair p) {
            p.panel->SetAnchoredPosition({-80, 0});
        },
        [](Pair p) {
            p.panel->gameObject()->transform().SetLocalScale({1.5f, 0.5f, 1});
        },
        [](Pair p) {
            p.panel->gameObject()->transform().SetLocalEulerAngles({0, 0, 30});
        },
        [](Pair p) {
            p.child->gameObject()->transform().SetLocalScale({2, 2, 1});
        },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        Pair settled = make();
        for (int f = 0; f < 3; ++f) Frame();
        changes[i](settled);
        Pair fresh = make();
        changes[i](fresh);
        Frame();
        for (auto [a, b] : {std::pair{settled.panel, fresh.panel}, {settled.child, fresh.child}}) {
            const UiRect ra = a->windowRect(), rb = b->windowRect();
            EXPECT_EQ(ra.x, rb.x);
            EXPECT_EQ(ra.y, rb.y);
            EXPECT_EQ(ra.w, rb.w);
            EXPECT_EQ(ra.h, rb.h);
        }
        world.DestroyImmediate(settled.panel->gameObject());
        world.DestroyImmediate(fresh.panel->gameObject());
    }
    // The window itself.
    Pair p = make();
    Frame();
    const UiRect before = p.child->windowRect();
    ui.SetScreenSize(1080, 1920);
    Frame();
    EXPECT_NEAR(p.child->windowRect().w, before.w * 2, 0.01f);
}

}  // namespace
}  // namespace rt::test
