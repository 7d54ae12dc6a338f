/*
 * Replaces the base refresh, which would show the new label until the first selection.
 */
#include "economy/unlockable_always.h"

namespace Tobrelle::Shop {

void UnlockableAlways::Refresh() {
    isAlreadyUnlocked(true);
    ShowNewLabel(false);
}

}  // namespace Tobrelle::Shop
