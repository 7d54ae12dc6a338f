#pragma once
// The menu's shop button: opens the shop.
#include "platform/runtime/component.h"

namespace Tobrelle::Shop {

class ButtonShop : public rt::Component {
  public:
    RT_COMPONENT(ButtonShop)
    void OnClicked();

  protected:
    void Awake() override;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::ButtonShop;
