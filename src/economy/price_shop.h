#pragma once
// The price tag of a diamond item.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/text.h"

namespace Tobrelle::Shop {

class PriceShop : public rt::Component {
  public:
    RT_COMPONENT(PriceShop)
    rt::Ref<rt::Text> textPrice;  // taken from the children when not set

    void SetTextPrice(const std::string& s);
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::PriceShop;
