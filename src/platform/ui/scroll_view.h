#pragma once
// A scrolling view: its content (a direct child of the viewport) follows drags, keeps
// moving with inertia after a release and decelerates, and springs back when pulled past
// its ends. Runs on the real clock, so it scrolls while the game is frozen.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_geometry.h"

namespace rt {

class RectTransform;

class ScrollView : public Component {
  public:
    RT_COMPONENT(ScrollView)
    enum class Movement : uint8_t { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the view's own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Vec2 velocity{};                  // canvas units per second

    // 0 at the left/bottom end, 1 at the right/top end; 0 when the content fits the view.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    // Touch routing (window pixels).
    void BeginDrag(Vec2 windowPos);
    void Drag(Vec2 windowPos);
    void EndDrag();
    // A mouse wheel over the view: steps > 0 shows what lies above (or left of) the view,
    // kWheelStep canvas units a step, held inside the content's ends.
    void Wheel(float steps);
    static constexpr float kWheelStep = 160;

    void OnCloned(const CloneMap& m) override {
        m.Remap(content);
        m.Remap(viewport);
    }

    // Content bounds and view bounds in the viewport's space, and how far the content must
    // move (by delta more) to be back inside its limits.
    struct Bounds {
        UiRect view, content;
    };
    bool GetBounds(Bounds& b);
    static Vec2 Offset(const Bounds& b, Vec2 delta, bool horizontal, bool vertical);

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    RectTransform* View();
    void SetContentPosition(Vec2 p);

    bool dragging_ = false;
    Vec2 dragStartPointer_{};  // viewport space
    Vec2 dragStartContent_{};
    Vec2 prevPosition_{};
};

}  // namespace rt
