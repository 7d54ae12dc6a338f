/*
 * Ties the item to the best score, which also feeds the popup's gauge.
 */
#include "economy/unlockable_with_level.h"

#include "economy/store_manager.h"

namespace Tobrelle::Shop {

bool UnlockableWithLevel::IsUnlocked() {
    // Reaching the target exactly is enough: 50 opens a target of 50.
    return isAlreadyUnlocked() || StoreManager::maxLevel() >= target;
}

std::string UnlockableWithLevel::GetDescription() {
    return Translated("REACH_X_POINTS", "Reach " + std::to_string(target) + " points");
}

std::optional<int> UnlockableWithLevel::Counter() {
    return StoreManager::maxLevel();
}

}  // namespace Tobrelle::Shop
