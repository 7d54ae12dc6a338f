/*
 * Walks the scene tree to find, list and describe interface elements, and tests whether a touch at
 * an element's centre would get through. Lookups settle the layout first, because the rectangles
 * and the raycast depend on it. Layout and raycasts count y from the bottom of the window, while
 * the results handed out count it from the top.
 */
#include "platform/ui/ui_query.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/window/screen.h"

namespace rt {

namespace {

// Starts at o itself and passes over a component that is disabled, so an enabled one further up
// can still be found.
template <class T>
T* NearestActiveUp(SceneObject* o) {
    for (; o; o = o->parent())
        if (T* t = o->GetComponent<T>(); t && t->isActiveAndEnabled()) return t;
    return nullptr;
}

// Strict: an object is not its own ancestor, and a null o gives false.
bool IsAncestor(const SceneObject* a, const SceneObject* o) {
    for (o = o ? o->parent() : nullptr; o; o = o->parent())
        if (o == a) return true;
    return false;
}

// Parents come before children. An object without a RectTransform is not reported, but its
// children are still visited.
template <class F>
void VisitUi(SceneObject* o, F& f) {
    if (auto* r = o->GetComponent<RectTransform>()) f(*r);
    for (SceneObject* c : o->children()) VisitUi(c, f);
}

template <class F>
void VisitUi(World& w, F&& f) {
    for (SceneObject* root : w.roots())
        if (!root->isTemplate()) VisitUi(root, f);
}

// Does the chain of names from `o` upwards end with the '/'-separated names of `path`?
bool PathMatches(const SceneObject* o, std::string_view path) {
    // Compares from the last name upwards: for "Menu/Play", the object must be named Play, then
    // its parent Menu, and any parents above that are ignored.
    while (o) {
        const size_t slash = path.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (o->name != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        o = o->parent();
        if (path.empty()) return !o;  // "/A/B": from the root
    }
    // The parents ran out before the names did.
    return false;
}

// 0: shown, 1: active but faded out, 2: inactive.
int Visibility(RectTransform& r) {
    // Lower is better: FindUiElement keeps the match with the lowest value.
    if (!r.gameObject()->activeInHierarchy()) return 2;
    return r.groupAlpha() > 0 ? 0 : 1;
}

}  // namespace

std::string UiPath(const SceneObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = path.empty() ? o->name : o->name + "/" + path;
    return path;
}

UiElementInfo DescribeUiElement(RectTransform& r) {
    SceneObject* o = r.gameObject();
    UiElementInfo e;
    e.object = o;
    e.name = o->name;
    e.path = UiPath(o);
    if (auto* t = o->GetComponent<Text>()) e.text = t->text;
    const UiRect wr = r.windowRect();
    // Flips y to count from the top: in a window 1080 high, a rectangle at y 100 and 50 high has
    // its top edge at 150, so it gets y 930.
    e.rect = {wr.x, float(Screen::height()) - wr.yMax(), wr.w, wr.h};
    e.active = o->activeInHierarchy();
    // An inactive element is not drawn; its last layout is stale.
    e.alpha = e.active ? r.groupAlpha() : 0;
    if (auto* g = o->GetComponent<Graphic>()) e.alpha *= g->color.a;
    auto* b = o->GetComponent<Button>();
    e.button = b != nullptr;
    // Looks at the element's own state and groups only; whether something covers it is left to
    // CheckUiReach.
    const bool takesTouches =
        e.active && r.groupAlpha() > 0 && r.groupInteractable() && r.groupBlocksTouches();
    if (b)
        e.interactable = takesTouches && b->IsInteractable();
    else if (auto* s = o->GetComponent<ScrollView>())
        e.interactable = takesTouches && s->isActiveAndEnabled();
    return e;
}

std::vector<UiElementInfo> CollectUiElements(World& w) {
    w.Extension<UiSystem>().EnsureLayout();
    std::vector<UiElementInfo> out;
    VisitUi(w, [&](RectTransform& r) { out.push_back(DescribeUiElement(r)); });
    return out;
}

SceneObject* FindUiElement(World& w, std::string_view target) {
    if (target.empty()) return nullptr;
    w.Extension<UiSystem>().EnsureLayout();
    SceneObject* best[2] = {nullptr, nullptr};  // by name or path, by text
    // 3 is worse than any Visibility, so the first match of each kind is taken, even an inactive
    // one.
    int bestRank[2] = {3, 3};
    VisitUi(w, [&](RectTransform& r) {
        SceneObject* o = r.gameObject();
        int kind = -1;
        if (PathMatches(o, target))
            kind = 0;
        else if (auto* t = o->GetComponent<Text>(); t && t->text == target)
            kind = 1;
        if (kind < 0) return;
        const int rank = Visibility(r);
        // A strict comparison keeps the earlier element in tree order among equals.
        if (rank < bestRank[kind]) best[kind] = o, bestRank[kind] = rank;
    });
    // A match by name or path wins even if it is inactive and a label with that text is visible.
    return best[0] ? best[0] : best[1];
}

// The first check that fails names the result, so an inactive element is reported as such before
// its place matters. The point is filled in only once the layout is settled.
UiReach CheckUiReach(World& w, SceneObject* element) {
    UiReach reach;
    RectTransform* r = element ? element->GetComponent<RectTransform>() : nullptr;
    if (!r) return reach;  // Missing
    if (!element->activeInHierarchy()) {
        reach.result = UiReach::Result::Inactive;
        return reach;
    }
    UiSystem& ui = w.Extension<UiSystem>();
    ui.EnsureLayout();
    const Vec2 c = r->windowRect().center();
    const float height = float(Screen::height());
    reach.point = {c.x, height - c.y};
    if (r->groupAlpha() <= 0) {
        reach.result = UiReach::Result::Hidden;
        return reach;
    }
    // The button may sit on a parent, as when the target is the label inside it.
    Button* button = NearestActiveUp<Button>(element);
    if (button && !button->IsInteractable()) {
        reach.result = UiReach::Result::NotInteractable;
        return reach;
    }
    if (c.x < 0 || c.y < 0 || c.x > float(Screen::width()) || c.y > height) {
        reach.result = UiReach::Result::OffScreen;
        return reach;
    }
    // What a finger there would land on, front to back.
    Graphic* hit = ui.Raycast(c.x, c.y);
    SceneObject* o = hit ? hit->gameObject() : nullptr;
    // A hit on a parent, a child or another part of the same button counts as reaching the
    // element, such as a button's background found when its label was asked for.
    const bool related = o && (o == element || IsAncestor(element, o) || IsAncestor(o, element) ||
                               (button && NearestActiveUp<Button>(o) == button));
    if (related || (!o && !button)) {
        reach.result = UiReach::Result::Ok;  // nothing in the way: the touch is the game's
        return reach;
    }
    // Also reached when the ray hits nothing but a button was expected to take the touch; detail
    // is then empty and DescribeUiReach words it differently.
    reach.result = UiReach::Result::Covered;
    reach.detail = o ? UiPath(o) : std::string();
    return reach;
}

std::string DescribeUiReach(std::string_view target, const UiReach& reach) {
    const std::string name = "'" + std::string(target) + "'";
    using R = UiReach::Result;
    switch (reach.result) {
        case R::Ok:
            return name + " can be pressed";
        case R::Missing:
            return "no interface element " + name;
        case R::Inactive:
            return name + " is not active";
        case R::Hidden:
            return name + " is hidden (alpha 0)";
        case R::NotInteractable:
            return name + " is not interactable";
        case R::OffScreen:
            return name + " is outside the window";
        case R::Covered:
            return reach.detail.empty() ? name + " takes no touches at its centre"
                                        : name + " is covered by '" + reach.detail + "'";
    }
    return name;
}

}  // namespace rt
