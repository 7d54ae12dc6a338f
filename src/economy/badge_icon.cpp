/*
 * Recounts the shop items whose new label is showing when the scene-loaded event fires, and shows
 * the total or fades the badge out.
 */
#include "economy/badge_icon.h"

#include <string>

#include "core/listener_manager.h"
#include "economy/place_holder.h"
#include "economy/store_manager.h"
#include "economy/unlockable.h"

namespace Tobrelle::Shop {

void BadgeIcon::Start() {
    ListenerManager::onSceneLoaded->AddListener<&BadgeIcon::Refresh>(this);
}

void BadgeIcon::OnDestroy() {
    ListenerManager::onSceneLoaded->RemoveListener<&BadgeIcon::Refresh>(this);
}

void BadgeIcon::Refresh() {
    StoreManager* store = StoreManager::instance;
    if (!store) return;
    int total = 0;
    for (const auto& page : store->placeHolders) {
        if (!page) continue;
        for (const auto& item : page->listUnlockable) {
            if (!item) continue;
            // The item is refreshed before its label is read, so the count does not rest on an
            // outdated label.
            item->Refresh();
            if (item->newLabelShowing()) ++total;
        }
    }
    count_ = total;
    if (canvasGroup) canvasGroup->alpha = total > 0 ? 1.0f : 0.0f;
    // At zero the old text stays in place, unseen because alpha is 0.
    if (total > 0 && textNumBadge) textNumBadge->text = std::to_string(total);
}

}  // namespace Tobrelle::Shop
