#include "economy/unlockable_with_coins.h"

#include "core/saved_state.h"
#include "economy/description_store.h"
#include "economy/price_shop.h"
#include "economy/purchase_burst.h"
#include "economy/store_manager.h"

namespace Tobrelle::Shop {

std::string UnlockableWithCoins::GetDescription() {
    return Translated("UNLOCK_WITH_X_DIAMONDS",
                      "Unlock it with " + std::to_string(target) + " diamonds");
}

std::optional<int> UnlockableWithCoins::Counter() {
    return StoreManager::coins();
}

void UnlockableWithCoins::OnEnable() {
    SetVisibility();
    // Switches off the text component only; the object's active flag, which newLabelShowing reads,
    // stays as it was.
    if (textNew) textNew->SetEnabled(false);
}

void UnlockableWithCoins::OnClicked() {
    if (textNew) textNew->SetEnabled(false);
    StoreManager* store = StoreManager::instance;
    if (IsUnlocked()) {
        alreadySelectedOnTime(true);
        if (store) store->OnClickedSelectedItem(itemName(), page(), true);
        ActivateCheck(true);
    } else if (StoreManager::coins() < target) {
        // Too few diamonds: the popup shows [balance, price] and nothing is spent.
        ShowDescription();
    } else {
        {
            // Paid, unlocked and selected in one save: never paid without the item.
            Prefs::Batch commit;
            if (!StoreManager::Spend(target)) return;
            isAlreadyUnlocked(true);
            OnClicked();  // now unlocked: selects it and draws the item
        }
        if (store) store->RefreshFillImage();
        PurchaseBurst::Play(gameObject());
        return;
    }
    SetVisibility();
    Refresh();
}

void UnlockableWithCoins::SetVisibility() {
    // The base call hides the price, so it has to come first.
    Unlockable::SetVisibility();
    const bool locked = !IsUnlocked();
    ShowPrice(locked);
    if (locked && priceShop) priceShop->SetTextPrice(std::to_string(target));
}

}  // namespace Tobrelle::Shop
