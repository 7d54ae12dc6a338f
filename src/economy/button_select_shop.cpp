#include "economy/button_select_shop.h"

#include "economy/place_holder.h"
#include "economy/store_manager.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace Tobrelle::Shop {

void ButtonSelectShop::Awake() {
    if (!storeManager) storeManager = world().FindObjectOfType<StoreManager>(true);
    if (auto* b = gameObject()->GetComponent<rt::Button>())
        b->onClick.AddListener<&ButtonSelectShop::OnTabClicked>(this);
}

void ButtonSelectShop::OnTabClicked() {
    OnClicked(buttonNumber);
    SetSelected();
    // Runs after SetSelected, so a tab listed among its own otherTabs would end up in the
    // unselected colour.
    for (auto& t : otherTabs)
        if (t) t->SetNotSelected();
}

void ButtonSelectShop::OnClicked(int buttonNumber) {
    for (auto& p : placeHolders)
        if (p) p->gameObject()->SetActive(false);
    if (buttonNumber < 0 || size_t(buttonNumber) >= placeHolders.size()) return;
    PlaceHolder* page = placeHolders[size_t(buttonNumber)].get();
    if (!page) return;
    page->gameObject()->SetActive(true);
    if (rt::ScrollView* s = scrollRect.get()) {
        s->content = page->gameObject()->GetComponent<rt::RectTransform>();
        s->StopMovement();
        if (s->content) s->content->SetAnchoredPosition({0, 0});
        s->StopMovement();
    }
    if (StoreManager* m = storeManager ? storeManager.get() : StoreManager::instance)
        m->RefreshFillImage();
}

void ButtonSelectShop::SetSelected() {
    if (!text) text = gameObject()->GetComponentInChildren<rt::Text>(true);
    if (text) text->color = colorSelected;
}

void ButtonSelectShop::SetNotSelected() {
    if (!text) text = gameObject()->GetComponentInChildren<rt::Text>(true);
    if (text) text->color = colorNotSelected;
}

void ButtonSelectShop::SimulateOnClicked() {
    if (auto* b = gameObject()->GetComponent<rt::Button>()) b->onClick.Invoke();
}

}  // namespace Tobrelle::Shop
