#include "platform/ui/ui_system.h"

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/ui_fixture.h"
#include "platform/window/screen.h"

namespace rt::test {
namespace {

class UiSystemTest : public UiFixture {
  protected:
    Image* Img(const char* name, Component* parent, Vec2 size, Vec2 pos = {}) {
        RectTransform* r = Element(name, parent, size, pos);
        return r->gameObject()->AddComponent<Image>();
    }
    // Names of the drawn graphics, in drawing order.
    std::string Order() {
        std::string s;
        for (auto& it : ui.drawList())
            if (it.kind == UiDrawItem::Kind::Graphic) s += it.graphic->gameObject()->name + " ";
        return s;
    }
    std::string HitName(float x, float y) {
        Graphic* g = ui.Raycast(x, y);
        return g ? g->gameObject()->name : "-";
    }
};

TEST_F(UiSystemTest, DrawsBySortingOrderThenTreeOrder) {
    Canvas* top = CreateCanvas(world, "Top", 5);
    Canvas* later = CreateCanvas(world, "Later", 0);  // same order as the first: tree order
    Img("a", canvas, {10, 10});
    Img("b", canvas, {10, 10});
    Img("t", top, {10, 10});
    Img("l", later, {10, 10});
    // A nested canvas draws with its parent unless it overrides the sorting.
    RectTransform* nested = Element("nested", canvas, {10, 10});
    Canvas* nc = nested->gameObject()->AddComponent<Canvas>();
    Img("n", nested, {10, 10});
    Frame();
    EXPECT_EQ(Order(), "a b n l t ");

    nc->overrideSorting = true;
    nc->sortingOrder = 9;
    Frame();
    EXPECT_EQ(Order(), "a b l t n ");
    nc->sortingOrder = -1;
    Frame();
    EXPECT_EQ(Order(), "n a b l t ");

    later->gameObject()->SetAsFirstSibling();
    Frame();
    EXPECT_EQ(Order(), "n l a b t ");
}

TEST_F(UiSystemTest, TouchesHitTheFrontElementFirst) {
    Img("back", canvas, {400, 400});
    Img("front", canvas, {100, 100});
    Canvas* over = CreateCanvas(world, "Over", 1);
    Img("overlay", over, {40, 40});
    Frame();
    // Canvas centre (270, 480) px; scale 0.5.
    EXPECT_EQ(HitName(270, 480), "overlay");
    EXPECT_EQ(HitName(270 + 15, 480), "front");
    EXPECT_EQ(HitName(270 + 60, 480), "back");
    EXPECT_EQ(HitName(270 + 110, 480), "-");
    EXPECT_FALSE(ui.HitTest(10, 10));
    EXPECT_TRUE(ui.HitTest(270, 480));
    Graphic* all[2];
    ASSERT_EQ(ui.RaycastAll(270, 480, all, 2), 3);  // counts past the buffer
    EXPECT_EQ(all[0]->gameObject()->name, "overlay");
    EXPECT_EQ(all[1]->gameObject()->name, "front");
}

TEST_F(UiSystemTest, GroupsDecideWhetherTouchesPassThrough) {
    Img("back", canvas, {400, 400});
    RectTransform* panel = Element("panel", canvas, {200, 200});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Img("front", panel, {200, 200});
    Image* deco = Img("deco", canvas, {400, 400}, {0, 0});
    deco->raycastTarget = false;  // drawn on top, never hit
    Frame();
    ASSERT_EQ(HitName(270, 480), "front");

    struct Case {
        float alpha;
        bool interactable, blocks;
        const char* hit;
    } cases[] = {
        {1, true, true, "front"}, {1, false, true, "back"},     {1, true, false, "back"},
        {0, true, true, "back"},  {0.01f, true, true, "front"},
    };
    for (const Case& c : cases) {
        group->alpha = c.alpha;
        group->interactable = c.interactable;
        group->blocksTouches = c.blocks;
        Frame();
        EXPECT_EQ(HitName(270, 480), c.hit)
            << "alpha " << c.alpha << " interactable " << c.interactable << " blocks " << c.blocks;
    }
    // A group switched off no longer counts.
    group->alpha = 0;
    group->SetEnabled(false);
    Frame();
    EXPECT_EQ(HitName(270, 480), "front");
    // Inactive elements are neither drawn nor hit.
    panel->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(HitName(270, 480), "back");
}

TEST_F(UiSystemTest, GroupStateIsInheritedDownTheTree) {
    RectTransform* outer = Element("outer", canvas, {100, 100});
    auto* g1 = outer->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* inner = Element("inner", outer, {100, 100});
    auto* g2 = inner->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* leaf = Element("leaf", inner, {10, 10});
    auto* button = leaf->gameObject()->AddComponent<Button>();
    leaf->gameObject()->AddComponent<Image>();
    g1->alpha = 0.5f;
    g2->alpha = 0.4f;
    Frame();
    EXPECT_FLOAT_EQ(leaf->groupAlpha(), 0.2f);
    EXPECT_TRUE(button->IsInteractable());

    g1->interactable = false;
    Frame();
    EXPECT_FALSE(leaf->groupInteractable());
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(leaf->gameObject()->GetComponent<Image>()->tint, button->disabledColor);

    g2->ignoreParentGroups = true;
    Frame();
    EXPECT_FLOAT_EQ(leaf->groupAlpha(), 0.4f);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(leaf->gameObject()->GetComponent<Image>()->tint, button->normalColor);
}

TEST_F(UiSystemTest, MasksClipTouchesAndBracketTheirChildren) {
    RectTransform* view = Element("view", canvas, {100, 100});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<Mask>();
    Img("wide", view, {400, 40});
    Img("after", canvas, {10, 10}, {300, 0});
    Frame();
    // 100 units = 50 px around (270, 480): the child sticks out but is cut at the mask.
    EXPECT_EQ(HitName(270 + 20, 480), "wide");
    EXPECT_EQ(HitName(270 + 60, 480), "-");
    std::string kinds;
    for (auto& it : ui.drawList())
        kinds += it.kind == UiDrawItem::Kind::PushClip  ? "[ "
                 : it.kind == UiDrawItem::Kind::PopClip ? "] "
                                                        : it.graphic->gameObject()->name + " ";
    EXPECT_EQ(kinds, "view [ wide ] after ");
    const UiDrawItem& push = ui.drawList()[1];
    ExpectRect({push.clip.x, push.clip.y, push.clip.w, push.clip.h}, {245, 455, 50, 50});
}

TEST_F(UiSystemTest, DestroyedElementsAreNotHitBeforeTheNextPass) {
    Img("back", canvas, {400, 400});
    Image* front = Img("front", canvas, {100, 100});
    Frame();
    world.Destroy(front->gameObject());
    Frame();  // destroyed at the end of this frame, after the pass
    EXPECT_EQ(HitName(270, 480), "back");
}

// Touches test against the element's map as it stands, also when code recomputed it
// between passes (a scroll view dragging its content does).
TEST_F(UiSystemTest, TouchesFollowAnElementRecomputedBetweenPasses) {
    Image* moving = Img("moving", canvas, {40, 40});
    Frame();
    EXPECT_EQ(HitName(270, 480), "moving");
    RectTransform* r = moving->gameObject()->GetComponent<RectTransform>();
    r->SetAnchoredPosition({200, 0});
    r->ForceUpdate();
    EXPECT_EQ(HitName(270, 480), "-");
    EXPECT_EQ(HitName(370, 480), "moving");
    // Collapsed (no inverse): nothing maps back into it.
    moving->gameObject()->transform().SetLocalScale({0, 1, 1});
    r->ForceUpdate();
    EXPECT_EQ(HitName(370, 480), "-");
}

int gestureStarts = 0;
void OnGestureStart(const Gesture&) {
    ++gestureStarts;
}

// Through the real input path: a touch that begins on a button is the interface's, and
// never a gameplay gesture; one that begins beside it is the game's, even if it ends on it.
// The input counts y from the top of the window.
TEST_F(UiSystemTest, InputGivesInterfaceTouchesToTheInterfaceFirst) {
    Input& input = world.Extension<Input>();  // connected when the interface was made
    gestureStarts = 0;
    input.onTouchStart.AddListener(&OnGestureStart);
    RectTransform* r = Element("button", canvas, {200, 200}, {0, -800});  // 80 px from the bottom
    r->gameObject()->AddComponent<Image>();
    auto* b = r->gameObject()->AddComponent<Button>();
    static int clicks;
    clicks = 0;
    b->onClick.AddListener(+[] { ++clicks; });
    Frame();

    input.PushTouch(0, TouchPhase::Down, 270, 960 - 80);
    Frame();
    input.PushTouch(0, TouchPhase::Up, 270, 960 - 80);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gestureStarts, 0);

    input.PushTouch(0, TouchPhase::Down, 270, 80);  // the mirror image: not the button
    input.PushTouch(0, TouchPhase::Up, 270, 80);
    Frame();
    EXPECT_EQ(gestureStarts, 1);

    input.PushTouch(0, TouchPhase::Down, 50, 300);
    Frame();
    input.PushTouch(0, TouchPhase::Move, 270, 960 - 80);
    input.PushTouch(0, TouchPhase::Up, 270, 960 - 80);
    Frame();
    EXPECT_EQ(gestureStarts, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiSystemTest, FollowsTheWindowSize) {
    Image* corner = Img("corner", canvas, {100, 100});
    corner->gameObject()->GetComponent<RectTransform>()->SetAnchor({1, 1});
    Frame();
    EXPECT_TRUE(ui.HitTest(540 - 5, 960 - 5));
    Screen::SetSize(1080, 1920);  // the window grew: hit tests see it before the next frame
    EXPECT_FALSE(ui.HitTest(540 - 5, 960 - 5));
    EXPECT_TRUE(ui.HitTest(1080 - 5, 1920 - 5));
}

// A notch at the top, a home bar at the bottom and a side cut-out: corner elements move inside
// them at once, and the scale fits the reference layout into what is left.
TEST_F(UiSystemTest, CornersStayInsideTheScreenInsets) {
    struct Reset {
        ~Reset() { Screen::SetInsets({}); }
    } reset;
    Image* topRight = Img("topRight", canvas, {100, 100});
    topRight->gameObject()->GetComponent<RectTransform>()->SetAnchor({1, 1});
    Image* bottomLeft = Img("bottomLeft", canvas, {100, 100});
    bottomLeft->gameObject()->GetComponent<RectTransform>()->SetAnchor({0, 0});
    Frame();
    const float full = canvas->scaleFactor();
    EXPECT_TRUE(ui.HitTest(540 - 5, 960 - 5));
    Screen::SetInsets({-3, 60, 20, 40});  // left, top, right, bottom; a negative edge is none
    EXPECT_FALSE(ui.HitTest(540 - 5, 960 - 5));
    EXPECT_TRUE(ui.HitTest(540 - 20 - 5, 960 - 60 - 5));
    EXPECT_FALSE(ui.HitTest(5, 5));
    EXPECT_TRUE(ui.HitTest(5, 40 + 5));
    Frame();
    EXPECT_NEAR(canvas->scaleFactor(), full * (960.0f - 100) / 960, 1e-4f);  // height-bound now
}

// The pass lays out only when something it reads changed since the last layout: after each
// kind of change, the frame's settled-or-not result must be what a fresh layout gives.
class UiSettledTest : public UiSystemTest {
  public:
    // For the table of changes below.
    using UiFixture::canvas;
    using UiFixture::Frame;
    using UiFixture::ui;
    using UiFixture::world;
    using UiSystemTest::Img;

    struct Tree {
        RectTransform* panel;  // a faded group with a button
        Button* button;
        RectTransform* list;  // a vertical layout growing to hold its rows
        VerticalLayoutGroup* layout;
        RectTransform* rows[3];
        RectTransform* masked;  // a mask with a nested canvas inside
        Canvas* nested;
        Image* inner;
        RectTransform* plain;  // no graphic
    };
    Tree Build() {
        Tree t{};
        Image* panel = Img("panel", canvas, {400, 300}, {-50, 200});
        t.panel = panel->gameObject()->GetComponent<RectTransform>();
        panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.8f;
        t.button =
            Img("button", t.panel, {120, 60}, {10, -40})->gameObject()->AddComponent<Button>();
        t.list = Element("list", canvas, {300, 10}, {0, -200});
        t.layout = t.list->gameObject()->AddComponent<VerticalLayoutGroup>();
        t.layout->spacing = 8;
        t.layout->fitContent = true;
        for (int i = 0; i < 3; ++i)
            t.rows[i] = Img(("row" + std::to_string(i)).c_str(), t.list, {200, 40 + 10.0f * i})
                            ->gameObject()
                            ->GetComponent<RectTransform>();
        Image* masked = Img("masked", canvas, {200, 200}, {150, 0});
        t.masked = masked->gameObject()->GetComponent<RectTransform>();
        masked->gameObject()->AddComponent<Mask>();
        RectTransform* n = Element("nested", t.masked, {300, 300}, {40, 40});
        t.nested = n->gameObject()->AddComponent<Canvas>();
        t.inner = Img("inner", n, {100, 100}, {60, 0});
        t.plain = Element("plain", t.panel, {50, 50}, {-100, 0});
        return t;
    }
    // Everything the pass works out: each element's placement and inherited state, the
    // tints, and the draw list.
    std::vector<float> Result() {
        std::vector<float> v;
        auto walk = [&](auto&& self, SceneObject* o) -> void {
            if (auto* r = o->GetComponentExact<RectTransform>()) {
                const UiRect w = r->windowRect();
                v.insert(v.end(), {w.x, w.y, w.w, w.h, r->groupAlpha(),
                                   float(r->groupInteractable()), float(r->clipped())});
                if (r->clipped())
                    v.insert(v.end(),
                             {r->clipRect().x, r->clipRect().y, r->clipRect().w, r->clipRect().h});
            }
            if (auto* g = o->GetComponent<Graphic>()) v.insert(v.end(), {g->tint.r, g->tint.a});
            for (SceneObject* c : o->children()) self(self, c);
        };
        walk(walk, canvas->gameObject());
        for (const UiDrawItem& it : ui.drawList()) {
            v.insert(v.end(), {float(it.kind), it.alpha, it.scale, float(it.touchable), it.clip.x,
                               it.clip.y, it.clip.w, it.clip.h});
            v.push_back(it.graphic ? float(it.graphic->gameObject()->name.size()) : -1);
        }
        return v;
    }
};

TEST_F(UiSettledTest, EachKindOfChangeLaysOutLikeAFreshPass) {
    struct Case {
        const char* what;
        void (*change)(UiSettledTest&, Tree&);
    };
    const Case cases[] = {
        {"nothing", [](UiSettledTest&, Tree&) {}},
        {"rect field",
         [](UiSettledTest&, Tree& t) {
             t.rows[1]->SetSizeDelta({220, 90});
         }},
        {"anchor",
         [](UiSettledTest&, Tree& t) {
             t.panel->SetAnchor({0, 1});
         }},
        {"pivot",
         [](UiSettledTest&, Tree& t) {
             t.inner->gameObject()->GetComponent<RectTransform>()->SetPivot({0, 0});
         }},
        {"stretch", [](UiSettledTest&, Tree& t) { t.plain->Stretch(5, 5, 5, 5); }},
        {"transform scale",
         [](UiSettledTest&, Tree& t) {
             t.panel->gameObject()->transform().SetLocalScale({2, 2, 1});
         }},
        {"transform turn",
         [](UiSettledTest&, Tree& t) {
             t.masked->gameObject()->transform().SetLocalEulerAngles({0, 0, 20});
         }},
        {"transform moved",
         [](UiSettledTest&, Tree& t) {
             t.button->gameObject()->transform().SetLocalPosition({3, 4, 0});
         }},
        {"group alpha",
         [](UiSettledTest&, Tree& t) {
             t.panel->gameObject()->GetComponent<CanvasGroup>()->alpha = 0.25f;
         }},
        {"group interactable",
         [](UiSettledTest&, Tree& t) {
             t.panel->gameObject()->GetComponent<CanvasGroup>()->interactable = false;
         }},
        {"group blocks",
         [](UiSettledTest&, Tree& t) {
             t.panel->gameObject()->GetComponent<CanvasGroup>()->blocksTouches = false;
         }},
        {"button interactable", [](UiSettledTest&, Tree& t) { t.button->interactable = false; }},
        {"nested canvas sorting",
         [](UiSettledTest&, Tree& t) {
             t.nested->overrideSorting = true;
             t.nested->sortingOrder = 3;
         }},
        {"canvas match", [](UiSettledTest& f, Tree&) { f.canvas->match = ScreenMatch::Height; }},
        {"reference size",
         [](UiSettledTest& f, Tree&) {
             f.canvas->referenceResolution = {720, 1280};
         }},
        {"screen size", [](UiSettledTest& f, Tree&) { f.ui.SetScreenSize(1080, 1920); }},
        {"screen insets",
         [](UiSettledTest&, Tree&) {
             Screen::SetInsets({0, 50, 0, 30});
         }},
        {"mask off",
         [](UiSettledTest&, Tree& t) {
             t.masked->gameObject()->GetComponent<Mask>()->SetEnabled(false);
         }},
        {"layout spacing", [](UiSettledTest&, Tree& t) { t.layout->spacing = 30; }},
        {"layout padding", [](UiSettledTest&, Tree& t) { t.layout->padding.top = 25; }},
        {"layout alignment",
         [](UiSettledTest&, Tree& t) { t.layout->childAlignment = ChildAlignment::LowerRight; }},
        {"layout off", [](UiSettledTest&, Tree& t) { t.layout->SetEnabled(false); }},
        {"row hidden", [](UiSettledTest&, Tree& t) { t.rows[0]->gameObject()->SetActive(false); }},
        {"graphic off",
         [](UiSettledTest&, Tree& t) {
             t.rows[2]->gameObject()->GetComponent<Image>()->SetEnabled(false);
         }},
        {"reparented",
         [](UiSettledTest&, Tree& t) {
             t.rows[2]->gameObject()->SetParent(t.masked->gameObject(), false);
         }},
        {"reordered",
         [](UiSettledTest&, Tree& t) { t.rows[2]->gameObject()->SetAsFirstSibling(); }},
        {"root reordered",
         [](UiSettledTest& f, Tree&) {
             CreateCanvas(f.world, "Second", 0);
             f.canvas->gameObject()->SetAsLastSibling();
         }},
        {"row moved in its layout",
         [](UiSettledTest&, Tree& t) {
             t.rows[1]->gameObject()->transform().SetLocalPosition({7, 7, 0});
         }},
        {"component added",
         [](UiSettledTest&, Tree& t) { t.plain->gameObject()->AddComponent<Image>(); }},
        {"component removed",
         [](UiSettledTest& f, Tree& t) {
             f.world.Destroy(t.inner);
             f.Frame();  // gone at the end of this frame
         }},
        {"element added",
         [](UiSettledTest& f, Tree& t) {
             f.Img("extra", t.list, {100, 100});
         }},
        {"element destroyed",
         [](UiSettledTest& f, Tree& t) { f.world.DestroyImmediate(t.rows[1]->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t = Build();
        for (int i = 0; i < 3; ++i) Frame();
        c.change(*this, t);
        Frame();
        const std::vector<float> settled = Result();
        ui.Layout();
        EXPECT_EQ(settled, Result());
        Screen::SetInsets({});
        ui.SetScreenSize(540, 960);
        canvas->match = kDefaultScreenMatch;
        canvas->referenceResolution = kReferenceResolution;
        for (SceneObject* o : std::vector<SceneObject*>(canvas->gameObject()->children()))
            world.DestroyImmediate(o);
        if (SceneObject* second = world.FindObject("Second")) world.DestroyImmediate(second);
        canvas->gameObject()->SetAsFirstSibling();
    }
}

// Play changes the world every frame; only changes to the interface make the pass lay out
// again, and an element that only moved is placed alone.
TEST_F(UiSettledTest, ChangesOutsideTheInterfaceLeaveItSettled) {
    Tree t = Build();
    SceneObject* prop = world.CreateObject("prop");
    world.CreateObject("child", prop);
    Frame();
    ASSERT_TRUE(ui.Settled());
    prop->SetActive(false);
    prop->transform().SetLocalPosition({1, 2, 3});
    world.CreateObject("another");
    EXPECT_TRUE(ui.Settled());
    t.button->gameObject()->transform().SetLocalEulerAngles({0, 0, 10});
    Frame();
    EXPECT_TRUE(ui.Settled());
    t.plain->gameObject()->SetActive(false);
    EXPECT_FALSE(ui.Settled());
}

}  // namespace
}  // namespace rt::test
