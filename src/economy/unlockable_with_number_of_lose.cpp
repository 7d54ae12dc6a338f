/*
 * Ties the item to the lost-games counter, which the condition, the gauge and the fallback text
 * share.
 */
#include "economy/unlockable_with_number_of_lose.h"

#include "economy/store_manager.h"

namespace Tobrelle::Shop {

bool UnlockableWithNumberOfLose::IsUnlocked() {
    return isAlreadyUnlocked() || StoreManager::numberOfLose() >= target;
}

std::string UnlockableWithNumberOfLose::GetDescription() {
    const std::string t = std::to_string(target);
    // The fallback carries the counter as read at this call; a translated text gets only the
    // target filled in.
    return Translated("LOSE_X_TIMES", "Lose " + t + " times\n" +
                                          std::to_string(StoreManager::numberOfLose()) + "/" + t);
}

std::optional<int> UnlockableWithNumberOfLose::Counter() {
    return StoreManager::numberOfLose();
}

}  // namespace Tobrelle::Shop
