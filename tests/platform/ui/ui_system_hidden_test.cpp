// Closed screens (faded to alpha 0 by a canvas group) are kept by the pass instead of walked:
// they must never take touches, and reopening one (or reading it) must give exactly what a
// fresh layout of the same tree gives.
#include <cstring>
#include <functional>
#include <vector>

#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_system.h"

namespace rt::test {
namespace {

struct Screen {
    RectTransform* root;
    CanvasGroup* group;
    RectTransform* panel;
    RectTransform* grid;
    std::vector<RectTransform*> items;
};

class HiddenScreenTest : public UiFixture {
  public:
    // For the table of changes below.
    void AddImage(const char* name, Component* parent) {
        Element(name, parent, {10, 10})->gameObject()->AddComponent<Image>();
    }
    void Resize(int w, int h) { ui.SetScreenSize(w, h); }

  protected:
    Screen Make() {
        Screen s;
        s.root = Element("screen", canvas, {800, 1200}, {20, -40});
        s.group = s.root->gameObject()->AddComponent<CanvasGroup>();
        s.root->gameObject()->AddComponent<Image>();
        s.panel = Element("panel", s.root, {600, 500}, {0, 100});
        s.panel->gameObject()->AddComponent<Image>();
        s.panel->gameObject()->AddComponent<Mask>();
        s.grid = Element("grid", s.panel, {500, 400});
        auto* grid = s.grid->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {90, 90};
        grid->spacing = {10, 10};
        for (int i = 0; i < 7; ++i) {
            RectTransform* item = Element("item", s.grid, {10, 10});
            item->gameObject()->AddComponent<Image>();
            if (i == 2) item->gameObject()->AddComponent<Button>()->interactable = false;
            s.items.push_back(item);
        }
        return s;
    }
    // Every element of a subtree, in tree order (inactive ones too).
    static void Collect(RectTransform* r, std::vector<RectTransform*>& out) {
        out.push_back(r);
        for (SceneObject* c : r->gameObject()->children())
            if (auto* cr = c->GetComponent<RectTransform>()) Collect(cr, out);
    }
    static bool SameBits(const void* a, const void* b, size_t n) {
        return std::memcmp(a, b, n) == 0;
    }
    // Everything the pass gives an element, bit for bit.
    static void ExpectSameLayout(Screen& got, Screen& want) {
        std::vector<RectTransform*> a, b;
        Collect(got.root, a);
        Collect(want.root, b);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(i);
            if (!a[i]->gameObject()->activeInHierarchy()) continue;
            const UiRect ra = a[i]->rect(), rb = b[i]->rect();
            const UiAffine ma = a[i]->localToWindow(), mb = b[i]->localToWindow();
            EXPECT_TRUE(SameBits(&ra, &rb, sizeof ra));
            EXPECT_TRUE(SameBits(&ma, &mb, sizeof ma));
            EXPECT_EQ(a[i]->groupAlpha(), b[i]->groupAlpha());
            EXPECT_EQ(a[i]->groupInteractable(), b[i]->groupInteractable());
            EXPECT_EQ(a[i]->clipped(), b[i]->clipped());
            const UiRect ca = a[i]->clipRect(), cb = b[i]->clipRect();
            EXPECT_TRUE(SameBits(&ca, &cb, sizeof ca));
            const Vec3 pa = a[i]->gameObject()->transform().localPosition();
            const Vec3 pb = b[i]->gameObject()->transform().localPosition();
            EXPECT_TRUE(SameBits(&pa, &pb, sizeof pa));
            auto* ga = a[i]->gameObject()->GetComponent<Graphic>();
            auto* gb = b[i]->gameObject()->GetComponent<Graphic>();
            if (ga && gb) {
                EXPECT_TRUE(SameBits(&ga->tint, &gb->tint, sizeof ga->tint));
            }
        }
    }
    // Window centres of every element of the screen as laid out now.
    static std::vector<Vec2> Centres(Screen& s) {
        std::vector<RectTransform*> all;
        Collect(s.root, all);
        std::vector<Vec2> out;
        for (RectTransform* r : all) out.push_back(r->windowRect().center());
        return out;
    }
    bool HitsScreen(const Screen& s, Vec2 p) {
        Graphic* g = ui.Raycast(p.x, p.y);
        for (SceneObject* o = g ? g->gameObject() : nullptr; o; o = o->parent())
            if (o == s.root->gameObject()) return true;
        return false;
    }
};

TEST_F(HiddenScreenTest, ReopenedScreensLayOutLikeFreshOnesAndAreNeverHitWhileClosed) {
    using Change = std::function<void(HiddenScreenTest&, Screen&)>;
    const Change changes[] = {
        [](HiddenScreenTest&, Screen&) {},
        [](HiddenScreenTest&, Screen& s) {
            s.items[3]->sizeDelta = {30, 70};
        },
        [](HiddenScreenTest&, Screen& s) {
            s.grid->anchoredPosition = {-25, 60};
        },
        [](HiddenScreenTest&, Screen& s) {
            s.root->anchoredPosition = {-100, 0};
        },
        [](HiddenScreenTest&, Screen& s) {
            s.panel->gameObject()->transform().SetLocalScale({0.5f, 2, 1});
        },
        [](HiddenScreenTest&, Screen& s) { s.items[1]->gameObject()->SetActive(false); },
        [](HiddenScreenTest& t, Screen& s) { t.AddImage("late", s.grid); },
        [](HiddenScreenTest&, Screen& s) {
            s.items[2]->gameObject()->GetComponent<Button>()->interactable = true;
        },
        [](HiddenScreenTest& t, Screen&) { t.Resize(1080, 1920); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        ui.SetScreenSize(540, 960);
        Screen kept = Make();
        Frame();
        const std::vector<Vec2> shown = Centres(kept);
        ASSERT_TRUE(HitsScreen(kept, shown[0]));
        kept.group->alpha = 0;
        for (int f = 0; f < 3; ++f) Frame();
        EXPECT_EQ(ui.hiddenSubtreesKept(), 1);
        changes[i](*this, kept);
        for (int f = 0; f < 2; ++f) Frame();
        for (Vec2 p : shown) EXPECT_FALSE(HitsScreen(kept, p));

        // Reopened: one pass gives what a fresh tree gets from its first.
        kept.group->alpha = 1;
        Screen fresh = Make();
        changes[i](*this, fresh);
        Frame();
        ExpectSameLayout(kept, fresh);
        world.DestroyImmediate(kept.root->gameObject());
        world.DestroyImmediate(fresh.root->gameObject());
    }
}

TEST_F(HiddenScreenTest, ElementsOfAClosedScreenReadWhatAWalkWouldGiveThem) {
    Screen kept = Make();
    Frame();
    kept.group->alpha = 0;
    for (int f = 0; f < 3; ++f) Frame();
    ASSERT_EQ(ui.hiddenSubtreesKept(), 1);

    // An element added to a closed screen is faded from the next pass on, like its siblings
    // (a preview reads its alpha to know whether to draw).
    RectTransform* late = Element("late", kept.grid, {10, 10});
    late->gameObject()->AddComponent<Image>();
    Frame();
    EXPECT_EQ(late->groupAlpha(), 0);
    // So is one moved into it from elsewhere.
    RectTransform* moved = Element("moved", canvas, {10, 10});
    Frame();
    ASSERT_EQ(moved->groupAlpha(), 1);
    moved->gameObject()->SetParent(kept.panel->gameObject(), false);
    Frame();
    EXPECT_EQ(moved->groupAlpha(), 0);
    for (int f = 0; f < 2; ++f) Frame();
    ASSERT_EQ(ui.hiddenSubtreesKept(), 1);

    // Readers of every element (tree dumps, lookups) get the walk they would have had.
    Screen fresh = Make();
    fresh.group->alpha = 0;
    Element("late", fresh.grid, {10, 10})->gameObject()->AddComponent<Image>();
    Element("moved", fresh.panel, {10, 10});
    fresh.items[4]->anchoredPosition = {300, -200};
    fresh.grid->sizeDelta = {260, 300};
    for (int f = 0; f < 3; ++f) Frame();
    ASSERT_EQ(ui.hiddenSubtreesKept(), 2);
    kept.items[4]->anchoredPosition = {300, -200};
    kept.grid->sizeDelta = {260, 300};
    Frame();
    ui.EnsureFullLayout();
    ExpectSameLayout(kept, fresh);
}

}  // namespace
}  // namespace rt::test
