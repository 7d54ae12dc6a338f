#pragma once
// Clips the children of its element to the element's rectangle (window-aligned bounds when
// the element is rotated), for both drawing and touches.
#include "platform/runtime/component.h"
#include "platform/ui/ui_structure.h"

namespace rt {

class Mask : public Component {
  public:
    RT_COMPONENT(Mask)

    bool showMaskGraphic = true;  // draw the element's own image or text

  protected:
    // The interface keeps what a closed screen was given; this changes it.
    void OnEnable() override { UiStructure::Note(); }
    void OnDisable() override { UiStructure::Note(); }
};

}  // namespace rt
