#include "shell/focus_navigator.h"

#include <cmath>
#include <limits>

#include "core/listener_manager.h"
#include "platform/runtime/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_objects.h"
#include "platform/window/screen.h"

namespace {

constexpr float kRingGap = 10;  // canvas units outside the button
constexpr float kRingWidth = 8;
constexpr rt::Color kRingColor = rt::Color::Hex(0xffd23c);

rt::Vec2 Centre(const rt::UiRect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

void FocusNavigator::Start() {
    auto& in = rt::Input::Get();
    in.onFocusMove.AddListener<&FocusNavigator::Move>(this);
    in.onFocusPress.AddListener<&FocusNavigator::Press>(this);
    in.onBack.AddListener<&FocusNavigator::Clear>(this);
    in.onTouchStart.AddListener<&FocusNavigator::OnTouch>(this);
    subscribed_ = true;
    if (!ListenerManager::instance) return;
    ListenerManager::onGameStart->AddListener<&FocusNavigator::OnGameStart>(this);
    hearsGameStart_ = true;
}

void FocusNavigator::OnDestroy() {
    if (!subscribed_) return;
    auto& in = rt::Input::Get();
    in.onFocusMove.RemoveListener<&FocusNavigator::Move>(this);
    in.onFocusPress.RemoveListener<&FocusNavigator::Press>(this);
    in.onBack.RemoveListener<&FocusNavigator::Clear>(this);
    in.onTouchStart.RemoveListener<&FocusNavigator::OnTouch>(this);
    if (hearsGameStart_)
        ListenerManager::onGameStart->RemoveListener<&FocusNavigator::OnGameStart>(this);
    in.SetFocusHeld(false);
}

// A focused button that went away (its panel closed) gives the ring up; one only dimmed for a
// moment (its press feedback) keeps it.
void FocusNavigator::Update() {
    if (focused_ && !focused_->gameObject()->activeInHierarchy()) Clear();
}

std::vector<rt::Button*> FocusNavigator::Candidates() {
    std::vector<rt::Button*> all, out;
    for (rt::SceneObject* root : world().roots())
        if (!root->isTemplate()) root->GetComponentsInChildren(all, false);
    const float w = float(rt::Screen::width()), h = float(rt::Screen::height());
    for (rt::Button* b : all) {
        auto* r = b->gameObject()->GetComponent<rt::RectTransform>();
        if (!r || !b->IsInteractable()) continue;
        const rt::UiRect box = r->windowRect();
        const rt::Vec2 c = Centre(box);
        if (box.w < 1 || box.h < 1 || c.x < 0 || c.y < 0 || c.x > w || c.y > h) continue;
        out.push_back(b);
    }
    return out;
}

void FocusNavigator::Move(rt::Input::FocusMove m) {
    std::vector<rt::Button*> options = Candidates();
    if (options.empty()) return Clear();
    rt::Button* current = focused_.get();
    // A button still there leads the move, even while its press feedback dims it.
    if (!current || !current->gameObject()->activeInHierarchy()) {
        // First focus: the top-left button (window y grows upwards).
        rt::Button* best = nullptr;
        float score = std::numeric_limits<float>::max();
        for (rt::Button* b : options) {
            const rt::UiRect r = b->gameObject()->GetComponent<rt::RectTransform>()->windowRect();
            const float s = r.x - 2 * r.yMax();
            if (s < score) score = s, best = b;
        }
        return Focus(best);
    }
    using M = rt::Input::FocusMove;
    const rt::Vec2 from =
        Centre(current->gameObject()->GetComponent<rt::RectTransform>()->windowRect());
    const rt::Vec2 dir = m == M::Left    ? rt::Vec2{-1, 0}
                         : m == M::Right ? rt::Vec2{1, 0}
                         : m == M::Up    ? rt::Vec2{0, 1}
                                         : rt::Vec2{0, -1};
    rt::Button* best = nullptr;
    float score = std::numeric_limits<float>::max();
    for (rt::Button* b : options) {
        if (b == current) continue;
        const rt::Vec2 to =
            Centre(b->gameObject()->GetComponent<rt::RectTransform>()->windowRect());
        const float along = (to.x - from.x) * dir.x + (to.y - from.y) * dir.y;
        if (along <= 1) continue;
        const float across = std::abs((to.x - from.x) * dir.y - (to.y - from.y) * dir.x);
        // The nearest that way, straight ahead before off to a side.
        const float s = along + 2 * across;
        if (s < score) score = s, best = b;
    }
    if (best) Focus(best);
}

void FocusNavigator::Press() {
    rt::Ref<rt::Button> b = focused_;
    if (!b || !b->IsInteractable()) return;
    b->Click();
    // The press goes through the touch routing, whose touch would put the ring away.
    if (b && !focused_ && b->gameObject()->activeInHierarchy()) Focus(b.get());
}

void FocusNavigator::Clear() {
    focused_ = nullptr;
    if (ring_) ring_->SetActive(false);
    rt::Input::Get().SetFocusHeld(false);
}

void FocusNavigator::Focus(rt::Button* b) {
    if (!b) return;
    if (!ring_) BuildRing();
    focused_ = b;
    ring_->SetParent(b->gameObject(), false);
    ring_->SetActive(true);
    rt::Input::Get().SetFocusHeld(true);
}

// Four bars just outside the button's edges, drawn with it (on its own canvas).
void FocusNavigator::BuildRing() {
    rt::RectTransform* ring = rt::CreateUiObject(world(), "FocusRing", gameObject(), {0, 0});
    ring->Stretch(-kRingGap, -kRingGap, -kRingGap, -kRingGap);
    struct Bar {
        const char* name;
        rt::Vec2 min, max, pivot, size;
    };
    const Bar bars[] = {
        {"Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, kRingWidth}},
        {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, kRingWidth}},
        {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {kRingWidth, 0}},
        {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {kRingWidth, 0}},
    };
    for (const Bar& bar : bars) {
        rt::RectTransform* r = rt::CreateUiObject(world(), bar.name, ring->gameObject(), bar.size);
        r->SetAnchorMin(bar.min);
        r->SetAnchorMax(bar.max);
        r->SetPivot(bar.pivot);
        r->SetAnchoredPosition({});
        auto* img = r->gameObject()->AddComponent<rt::Image>();
        img->color = kRingColor;
        img->raycastTarget = false;
    }
    ring_ = ring->gameObject();
}
