/*
 * Ties the item to the games-played counter.
 */
#include "economy/unlockable_with_number_of_shoots.h"

#include "economy/store_manager.h"

namespace Tobrelle::Shop {

bool UnlockableWithNumberOfShoots::IsUnlocked() {
    // Tested before the stored flag, so outside the game scene even an item unlocked earlier reads
    // locked.
    if (!StoreManager::InGameScene(world())) return false;
    return StoreManager::shootCount() >= target || isAlreadyUnlocked();
}

std::string UnlockableWithNumberOfShoots::GetDescription() {
    return Translated("PLAY_X_TIMES", "Play " + std::to_string(target) + " times");
}

std::optional<int> UnlockableWithNumberOfShoots::Counter() {
    return StoreManager::shootCount();
}

}  // namespace Tobrelle::Shop
