#pragma once
// On an overlay that must swallow gameplay touches: blocks them every frame while active and
// releases them when switched off.
#include "platform/runtime/component.h"

class DoBlockTouch : public rt::Component {
  public:
    RT_COMPONENT(DoBlockTouch)

  protected:
    void Update() override;
    void OnDisable() override;
};
