#pragma once
// The menu's sound toggle: each press flips the stored sound setting; the "off" mark shows
// while sound is off.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class ButtonFX : public rt::Component {
  public:
    RT_COMPONENT(ButtonFX)
    ButtonFX() = default;
    ButtonFX(const ButtonFX& o) : rt::Component(o), imageNO(o.imageNO) {}

    rt::Ref<rt::SceneObject> imageNO;

    // The toggle's button.
    void OnClicked();

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    rt::Routine WaitThenShow();
    void ShowMark();
    rt::RoutineHandle start_;
};
