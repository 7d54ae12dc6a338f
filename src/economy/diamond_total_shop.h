#pragma once
// The diamond balance shown in the shop, kept current while the game scene is the active one.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/text.h"

namespace Tobrelle::Shop {

class DiamondTotalShop : public rt::Component {
  public:
    RT_COMPONENT(DiamondTotalShop)
    rt::Ref<rt::Text> text;

    void Refresh();

  protected:
    void Start() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

  private:
    int shown_ = -1;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::DiamondTotalShop;
