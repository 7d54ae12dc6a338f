#pragma once
// A pressable element. A click is a press and a release on the same button with the finger
// never having moved further than the drag threshold; the target graphic is tinted while
// pressed and while the button cannot be used.
#include "platform/runtime/event.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"

namespace rt {

class Button : public Component {
  public:
    RT_COMPONENT(Button)

    bool interactable = true;
    Ref<Graphic> targetGraphic;  // tinted; the object's own graphic when not set
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> onClick;

    // Usable now: enabled, interactable, and every canvas group above lets it be.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    // Clicks it from code, as a touch would (nothing happens when not interactable).
    void Click();

    void OnCloned(const CloneMap& m) override { m.Remap(targetGraphic); }

  private:
    friend class UiSystem;
    // The pass knows the element's own graphic and the groups' verdict: no lookups.
    void ApplyTint(bool groupsLetIt, Graphic* ownGraphic);
    bool pressed_ = false;
};

}  // namespace rt
