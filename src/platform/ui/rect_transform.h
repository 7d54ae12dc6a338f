#pragma once
// Placement of an interface element inside its parent's rectangle, in canvas units
// (reference pixels, +y up).
//
// The anchors are fractions of the parent's rectangle; the element's size is the distance
// between its anchors plus sizeDelta, and anchoredPosition moves its pivot away from the
// point the pivot would have between the anchors. Scale and rotation (about the view axis)
// are the object's Transform, so scale and rotation tweens act on interface elements too.
// The interface pass computes every element's rectangle once a frame.
#include <cstdint>
#include <cstring>

#include "platform/math/quat.h"
#include "platform/runtime/component.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_geometry.h"

namespace rt {

class Canvas;
class CanvasGroup;
class Graphic;
class Button;
class ScrollView;
class Mask;
class LayoutGroup;

class RectTransform final : public Component {
  public:
    RT_COMPONENT(RectTransform)
    RectTransform() { placesInterface_ = true; }

    // Set through the setters only: they tell the interface pass that it must lay out again.
    const Vec2& anchorMin() const { return anchorMin_; }
    const Vec2& anchorMax() const { return anchorMax_; }
    const Vec2& pivot() const { return pivot_; }
    const Vec2& anchoredPosition() const { return anchoredPosition_; }
    const Vec2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { Set(anchorMin_, v); }
    void SetAnchorMax(Vec2 v) { Set(anchorMax_, v); }
    void SetPivot(Vec2 v) { Set(pivot_, v); }
    void SetAnchoredPosition(Vec2 v) { Set(anchoredPosition_, v); }
    void SetSizeDelta(Vec2 v) { Set(sizeDelta_, v); }

    // Fill the parent (anchors at its corners), with insets.
    void Stretch(float left = 0, float right = 0, float bottom = 0, float top = 0);
    // Fixed anchors at one point of the parent (both anchors = a).
    void SetAnchor(Vec2 a) {
        SetAnchorMin(a);
        SetAnchorMax(a);
    }
    RectTransform* parentRect() const;

    // ---- Computed by the interface pass (or ForceUpdate) ----
    // Rectangle in its own space, relative to the pivot, canvas units.
    const UiRect& rect() const { return rect_; }
    // Own space to window pixels.
    const UiAffine& localToWindow() const { return toWindow_; }
    // Axis-aligned bounds in window pixels.
    UiRect windowRect() const { return toWindow_.Bounds(rect_); }
    Vec2 WindowToLocal(Vec2 windowPoint) const { return toWindow_.Inverse().Apply(windowPoint); }
    bool ContainsWindowPoint(Vec2 windowPoint) const {
        return invertible_ && rect_.Contains(fromWindow_.Apply(windowPoint));
    }
    // Pivot position in the parent's space.
    Vec2 localPivotPosition() const { return pivotInParent_; }

    // Inherited state of the canvas groups above (and on) this element.
    float groupAlpha() const { return groupAlpha_; }
    bool groupInteractable() const { return groupInteractable_; }
    bool groupBlocksTouches() const { return groupBlocks_; }
    // The clip of the masks above this element, in window pixels.
    bool clipped() const { return clipped_; }
    const UiRect& clipRect() const { return clip_; }

    // A layout group places this element: a move of its transform is not followed (the
    // group would put it back on the next layout anyway).
    void KeepTransformMoveOut() {
        if (!wrotePosition_) return;
        const Vec3 lp = gameObject()->transform().localPosition();
        writtenPosition_ = {lp.x, lp.y};
    }

    // Recomputes this element and its parents now, without waiting for the pass.
    void ForceUpdate();

    // Used by the interface pass.
    struct Inherited {
        float alpha = 1;
        bool interactable = true;
        bool blocks = true;
        bool clipped = false;
        UiRect clip{};
    };
    // `origin`: the window pixel of the root's lower-left corner (past a screen inset).
    void ComputeAsRoot(Vec2 windowSize, float scale, Vec2 origin = {});
    // True when it computed (rather than found the inputs of its last computation).
    bool ComputeInParent(const RectTransform& parent) {
        if (hasLastInputs_ && parentStamp_ == parent.stamp_ && parent.stamp_ != 0 && SameInputs())
            return false;
        Recompute(parent);
        return true;
    }
    void ApplyGroup(const Inherited& above, Inherited& out) const {
        out = above;
        if (const CanvasGroup* g = parts_.group) ApplyGroupOf(*g, out);
    }

    // Sibling components of interest, looked up again when the object's components change.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        Button* button = nullptr;
        ScrollView* scroll = nullptr;
        Mask* mask = nullptr;
        LayoutGroup* layout = nullptr;
    };
    const Parts& parts() {
        const auto& comps = gameObject()->components();
        // Components are only added or removed (never swapped in place), so the list's size
        // and storage tell when to look again.
        if (partsKey_ == comps.data() && partsCount_ == comps.size()) return parts_;
        return FindParts();
    }

    void OnCloned(const CloneMap&) override {
        partsKey_ = nullptr, partsCount_ = 0;
        hasLastInputs_ = false;
    }

  private:
    friend class UiSystem;
    void Set(Vec2& field, Vec2 v) {
        field = v;
        gameObject()->world().NoteInterfaceMove(&gameObject()->transform());
    }
    const Parts& FindParts();
    static void ApplyGroupOf(const CanvasGroup& g, Inherited& out);
    void Computed();
    void ReadTransform(Vec2& scale, float& rotDeg);
    void WriteTransform();

    // What the last ComputeInParent read, as it stood when it finished: the same bits again
    // give the same rectangle, so the work (and the write-back) is skipped. The parent's
    // rectangle and map are known by the stamp of the computation that made them.
    struct Inputs {
        Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
        Vec3 localPosition, localScale;
        Quat localRotation;
    };
    Inputs CurrentInputs() const;
    // Field by field from where they live, 8 bytes at a time (a copy compared in one block
    // would wait on its own stores). Bits, not values: -0 and 0 differ, a NaN equals itself.
    bool SameInputs() const {
        const Transform& t = gameObject()->transform();
        const Vec3 lp = t.localPosition(), ls = t.localScale();
        const Quat q = t.localRotation();
        const Inputs& o = lastInputs_;
        return (Diff2(anchorMin_, o.anchorMin) | Diff2(anchorMax_, o.anchorMax) |
                Diff2(anchoredPosition_, o.anchoredPosition) | Diff2(sizeDelta_, o.sizeDelta) |
                Diff2(pivot_, o.pivot) | Diff3(lp, o.localPosition) | Diff3(ls, o.localScale) |
                Diff4(q, o.localRotation)) == 0;
    }
    static uint64_t Bits8(const void* p) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    static uint32_t Bits4(const void* p) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    static uint64_t Diff2(const Vec2& a, const Vec2& b) { return Bits8(&a) ^ Bits8(&b); }
    static uint64_t Diff3(const Vec3& a, const Vec3& b) {
        return (Bits8(&a) ^ Bits8(&b)) | (Bits4(&a.z) ^ Bits4(&b.z));
    }
    static uint64_t Diff4(const Quat& a, const Quat& b) {
        return (Bits8(&a) ^ Bits8(&b)) | (Bits8(reinterpret_cast<const char*>(&a) + 8) ^
                                          Bits8(reinterpret_cast<const char*>(&b) + 8));
    }
    void Recompute(const RectTransform& parent);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    // Read by every pass, settled or not: kept together.
    const void* partsKey_ = nullptr;
    size_t partsCount_ = 0;
    Parts parts_{};
    // Unique per computation of rect_ and toWindow_ (0: never computed).
    uint64_t stamp_ = 0;
    uint64_t parentStamp_ = 0;  // the parent's stamp at the last ComputeInParent
    Inputs lastInputs_{};
    bool hasLastInputs_ = false;
    bool groupInteractable_ = true;
    bool groupBlocks_ = true;
    bool clipped_ = false;
    bool wrotePosition_ = false;
    uint64_t laidOutIn_ = 0;  // the interface pass that last visited it
    float groupAlpha_ = 1;
    UiRect clip_{};
    // What a touch test reads, side by side.
    UiAffine fromWindow_{};  // toWindow_.Inverse(), kept with it
    UiRect rect_{};
    bool invertible_ = true;
    UiAffine toWindow_{};
    Vec2 pivotInParent_{};
    Vec2 writtenPosition_{};
};

}  // namespace rt
