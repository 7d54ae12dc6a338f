#pragma once
// The wheel's congratulation panel: while it is up, the wheel screen behind it holds every
// touch but takes none, and the spin control's label stays empty.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

class WheelOfFortuneCongratulationPopup : public rt::Component {
  public:
    RT_COMPONENT(WheelOfFortuneCongratulationPopup)
    rt::Ref<rt::CanvasGroup> parentCanvasGroup;
    rt::Ref<rt::Text> textLANCER;

    void OnCloned(const rt::CloneMap& map) override {
        map.Remap(parentCanvasGroup);
        map.Remap(textLANCER);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
