#pragma once
// The menu's haptics toggle: a phone with two vibration marks that show while haptic feedback
// is on. Each press flips the stored setting and the haptics switch. On a device that cannot
// vibrate the toggle takes itself out of the menu at start.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"

class ButtonVibrate : public rt::Component {
  public:
    RT_COMPONENT(ButtonVibrate)
    ButtonVibrate() = default;
    ButtonVibrate(const ButtonVibrate& o)
        : rt::Component(o),
          phone(o.phone),
          vibrateLeft(o.vibrateLeft),
          vibrateRight(o.vibrateRight),
          parent(o.parent) {}

    rt::Ref<rt::Image> phone;
    rt::Ref<rt::Image> vibrateLeft, vibrateRight;
    rt::Ref<rt::SceneObject> parent;  // the whole toggle

    void OnClicked();
    void SetVisibility();
    void SetInvisible();

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(phone);
        m.Remap(vibrateLeft);
        m.Remap(vibrateRight);
        m.Remap(parent);
    }

  protected:
    void Start() override;
};
