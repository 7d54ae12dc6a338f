#pragma once
// Clips the children of its element to the element's rectangle (window-aligned bounds when
// the element is rotated), for both drawing and touches.
#include "platform/runtime/component.h"

namespace rt {

class Mask : public Component {
  public:
    RT_COMPONENT(Mask)

    bool showMaskGraphic = true;  // draw the element's own image or text
};

}  // namespace rt
