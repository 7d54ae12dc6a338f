/*
 * Items are gathered once, then filtered by their own active flag at each query, so they still
 * count while a parent is hidden.
 */
#include "economy/place_holder.h"

#include "economy/unlockable.h"
#include "platform/runtime/scene_object.h"

namespace Tobrelle::Shop {

void PlaceHolder::Awake() {
    std::vector<Unlockable*> found;
    // An item inactive at this moment stays out of the list for good.
    gameObject()->GetComponentsInChildren(found, false);
    listUnlockable.assign(found.begin(), found.end());
}

void PlaceHolder::ActiveItems(std::vector<Unlockable*>& out) const {
    out.clear();
    for (const auto& u : listUnlockable)
        if (u && u->gameObject()->activeSelf()) out.push_back(u.get());
}

}  // namespace Tobrelle::Shop
