#pragma once
// One page of the shop: its items are the active children that carry an item component,
// collected once at creation in hierarchy order.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"

namespace Tobrelle::Shop {

class FillImageShop;
class Unlockable;

class PlaceHolder : public rt::Component {
  public:
    RT_COMPONENT(PlaceHolder)

    rt::Ref<FillImageShop> fillImageShop;
    std::vector<rt::Ref<Unlockable>> listUnlockable;

    // The page's active items now.
    void ActiveItems(std::vector<Unlockable*>& out) const;

  protected:
    void Awake() override;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::PlaceHolder;
