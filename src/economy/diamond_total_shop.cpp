#include "economy/diamond_total_shop.h"

#include <string>

#include "economy/store_manager.h"

namespace Tobrelle::Shop {

void DiamondTotalShop::Refresh() {
    if (!text || !StoreManager::InGameScene(world())) return;
    const int c = StoreManager::coins();
    // Written only when it changed: a steady frame builds no string.
    if (c == shown_ && !text->text.empty()) return;
    shown_ = c;
    text->text = std::to_string(c);
}

}  // namespace Tobrelle::Shop
