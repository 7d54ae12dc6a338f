#pragma once
// The settings row's ghost switch: a translucent ball that follows the best run of the level.
// Each press flips the stored setting and saves it; a cross shows while it is off. It takes
// effect from the next run.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class ButtonGhost : public rt::Component {
  public:
    RT_COMPONENT(ButtonGhost)
    ButtonGhost() = default;
    ButtonGhost(const ButtonGhost& o) : rt::Component(o), imageNO(o.imageNO) {}

    rt::Ref<rt::SceneObject> imageNO;

    void OnClicked();
    void ShowMark();

    void OnCloned(const rt::CloneMap& m) override { m.Remap(imageNO); }

  protected:
    void Start() override { ShowMark(); }
};
