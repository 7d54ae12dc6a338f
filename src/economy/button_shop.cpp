#include "economy/button_shop.h"

#include "economy/store_manager.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"

namespace Tobrelle::Shop {

// Links the Button on the same object to the store's OpenShop; with no Button or no store, nothing
// happens.
void ButtonShop::Awake() {
    if (auto* b = gameObject()->GetComponent<rt::Button>())
        b->onClick.AddListener<&ButtonShop::OnClicked>(this);
}

void ButtonShop::OnClicked() {
    if (StoreManager::instance) StoreManager::instance->OpenShop();
}

}  // namespace Tobrelle::Shop
