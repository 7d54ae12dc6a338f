#pragma once
// Pins a tab button to its parent's origin whatever a layout did to it.
#include "platform/runtime/component.h"

namespace Tobrelle::Shop {

class ForcePositionButtonSelectShop : public rt::Component {
  public:
    RT_COMPONENT(ForcePositionButtonSelectShop)

  protected:
    void Awake() override { Pin(); }
    void Start() override { Pin(); }
    void OnEnable() override { Pin(); }
    void OnDisable() override { Pin(); }

  private:
    void Pin();
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::ForcePositionButtonSelectShop;
