/*
 * Writes the price, first finding the label among the children if unset and keeping it.
 */
#include "economy/price_shop.h"

#include "platform/runtime/scene_object.h"

namespace Tobrelle::Shop {

void PriceShop::SetTextPrice(const std::string& s) {
    if (!textPrice) textPrice = gameObject()->GetComponentInChildren<rt::Text>(true);
    if (textPrice) textPrice->text = s;
}

}  // namespace Tobrelle::Shop
