#pragma once
// A row of buttons spread over its width: the scene spaces a row of five; any other count
// gets 100 / (n - 1) + 2.63, set once the menu has settled.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/layout_group.h"

class ButtonHorizontalLogic : public rt::Component {
  public:
    RT_COMPONENT(ButtonHorizontalLogic)
    ButtonHorizontalLogic() = default;
    ButtonHorizontalLogic(const ButtonHorizontalLogic& o) : rt::Component(o), layout(o.layout) {}

    rt::Ref<rt::HorizontalLayoutGroup> layout;

    // The spacing for a row of n buttons; negative: keep the scene's.
    static float SpacingFor(int n);

    void OnCloned(const rt::CloneMap& m) override { m.Remap(layout); }

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    rt::Routine Spread();
    rt::RoutineHandle routine_;
};
