/*
 * Uses the same counter as the level condition, StoreManager::maxLevel, but builds its text in
 * English without a translation lookup.
 */
#include "economy/unlockable_with_play_with_characters.h"

#include "economy/store_manager.h"

namespace Tobrelle::Shop {

bool UnlockableWithPlayWithCharacters::IsUnlocked() {
    return isAlreadyUnlocked() || StoreManager::maxLevel() >= target;
}

std::string UnlockableWithPlayWithCharacters::GetDescription() {
    return "Play " + std::to_string(target) + " points";
}

std::optional<int> UnlockableWithPlayWithCharacters::Counter() {
    return StoreManager::maxLevel();
}

}  // namespace Tobrelle::Shop
