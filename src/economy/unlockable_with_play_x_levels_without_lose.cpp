/*
 * Ties the item to the wins-in-a-row counter, or to an unlock stored earlier.
 */
#include "economy/unlockable_with_play_x_levels_without_lose.h"

#include "economy/store_manager.h"

namespace Tobrelle::Shop {

bool UnlockableWithPlayXLevelsWithoutLose::IsUnlocked() {
    return isAlreadyUnlocked() || StoreManager::numberOfSuccessWithoutLose() >= target;
}

std::string UnlockableWithPlayXLevelsWithoutLose::GetDescription() {
    // Two lines without a translation lookup: target 3 gives "Play 3 levels" above "without
    // losing".
    return "Play " + std::to_string(target) + " levels\nwithout losing";
}

std::optional<int> UnlockableWithPlayXLevelsWithoutLose::Counter() {
    return StoreManager::numberOfSuccessWithoutLose();
}

}  // namespace Tobrelle::Shop
