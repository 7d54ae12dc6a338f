#include "platform/ui/rect_transform.h"

#include <cmath>
#include <cstring>

#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_view.h"

namespace rt {

void RectTransform::Stretch(float left, float right, float bottom, float top) {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    SetSizeDelta({-(left + right), -(bottom + top)});
    SetPivot({0.5f, 0.5f});
}

RectTransform* RectTransform::parentRect() const {
    SceneObject* p = gameObject()->parent();
    return p ? p->GetComponentExact<RectTransform>() : nullptr;
}

namespace {
uint64_t NextStamp() {
    static uint64_t last = 0;
    return ++last;
}
}  // namespace

// Must follow every change of rect_ or toWindow_: it refreshes the inverse used by touch tests,
// and the new stamp makes the children recompute.
void RectTransform::Computed() {
    invertible_ = toWindow_.Invertible();
    fromWindow_ = toWindow_.Inverse();
    stamp_ = NextStamp();
}

void RectTransform::ReadTransform(Vec2& scale, float& rotDeg) {
    Transform& t = gameObject()->transform();
    Vec3 s = t.localScale();
    scale = {s.x, s.y};
    rotDeg = t.localRotation().EulerZ();
    // Someone moved the Transform itself (a position tween): follow it.
    if (wrotePosition_) {
        Vec3 lp = t.localPosition();
        Vec2 moved{lp.x - writtenPosition_.x, lp.y - writtenPosition_.y};
        if (moved.x != 0 || moved.y != 0) anchoredPosition_ = anchoredPosition_ + moved;
    }
}

void RectTransform::WriteTransform() {
    Transform& t = gameObject()->transform();
    Vec3 lp = t.localPosition();
    t.SetLocalPosition({pivotInParent_.x, pivotInParent_.y, lp.z});
    // Remembered so that the next ReadTransform can tell an outside move from this write.
    writtenPosition_ = pivotInParent_;
    wrotePosition_ = true;
}

void RectTransform::ComputeAsRoot(Vec2 windowSize, float scale, Vec2 origin) {
    if (scale <= 0) scale = 1;
    const UiRect rect{0, 0, windowSize.x / scale, windowSize.y / scale};
    const UiAffine toWindow = UiAffine::TRS(origin, 0, {scale, scale});
    pivotInParent_ = {};
    hasLastInputs_ = false;
    // The same window keeps the same stamp, so settled children stay settled.
    if (stamp_ != 0 && std::memcmp(&rect, &rect_, sizeof rect) == 0 &&
        std::memcmp(&toWindow, &toWindow_, sizeof toWindow) == 0)
        return;
    rect_ = rect;
    toWindow_ = toWindow;
    Computed();
}

RectTransform::Inputs RectTransform::CurrentInputs() const {
    const Transform& t = gameObject()->transform();
    return {anchorMin_, anchorMax_,        anchoredPosition_, sizeDelta_,
            pivot_,     t.localPosition(), t.localScale(),    t.localRotation()};
}

void RectTransform::Recompute(const RectTransform& parent) {
    static_assert(sizeof(Inputs) == sizeof(float) * 20, "Inputs: floats only, no padding");
    static_assert(sizeof(Vec2) == 8 && sizeof(Vec3) == 12 && sizeof(Quat) == 16);
    Vec2 scale;
    float rot;
    ReadTransform(scale, rot);
    const UiRect& pr = parent.rect_;
    Vec2 aMin{pr.x + anchorMin_.x * pr.w, pr.y + anchorMin_.y * pr.h};
    Vec2 aMax{pr.x + anchorMax_.x * pr.w, pr.y + anchorMax_.y * pr.h};
    Vec2 size = (aMax - aMin) + sizeDelta_;
    Vec2 ref{aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
    pivotInParent_ = ref + anchoredPosition_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    toWindow_ = parent.toWindow_ * UiAffine::TRS(pivotInParent_, rot, scale);
    Computed();
    WriteTransform();
    // Kept only when reading the same position back moves nothing (finite values).
    hasLastInputs_ = std::isfinite(pivotInParent_.x) && std::isfinite(pivotInParent_.y);
    if (hasLastInputs_) {
        lastInputs_ = CurrentInputs();
        parentStamp_ = parent.stamp_;
    }
}

void RectTransform::ApplyGroupOf(const CanvasGroup& g, Inherited& out) {
    if (!g.isActiveAndEnabled()) return;
    // Such a group replaces what came from above; otherwise alphas multiply (0.5 above and 0.8
    // here give 0.4) and a single false switches the flag off.
    if (g.ignoreParentGroups) {
        out.alpha = g.alpha;
        out.interactable = g.interactable;
        out.blocks = g.blocksTouches;
    } else {
        out.alpha *= g.alpha;
        out.interactable = out.interactable && g.interactable;
        out.blocks = out.blocks && g.blocksTouches;
    }
}

const RectTransform::Parts& RectTransform::FindParts() {
    const auto& comps = gameObject()->components();
    // The storage address and size are the key that parts() compares before it reuses these
    // pointers.
    partsKey_ = comps.data();
    partsCount_ = comps.size();
    SceneObject* o = gameObject();
    parts_.canvas = o->GetComponent<Canvas>();
    parts_.group = o->GetComponent<CanvasGroup>();
    parts_.graphic = o->GetComponent<Graphic>();
    parts_.button = o->GetComponent<Button>();
    parts_.scroll = o->GetComponent<ScrollView>();
    parts_.mask = o->GetComponent<Mask>();
    parts_.layout = o->GetComponent<LayoutGroup>();
    return parts_;
}

void RectTransform::ForceUpdate() {
    // Chain up to the root canvas, whose rectangle the last pass computed.
    RectTransform* chain[64];
    int n = 0;
    for (RectTransform* r = this; r && n < 64; r = r->parentRect()) {
        chain[n++] = r;
        const Parts& p = r->parts();
        if (p.canvas && p.canvas->isRootCanvas()) break;
    }
    // Topmost first, since each step reads its parent's fresh rectangle and stamp. The last entry
    // of the chain serves only as a parent; a chain of one computes nothing.
    for (int i = n - 2; i >= 0; --i) chain[i]->ComputeInParent(*chain[i + 1]);
}

}  // namespace rt
