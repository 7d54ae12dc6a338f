#include "economy/unlockable.h"

#include "core/saved_state.h"
#include "economy/description_store.h"
#include "economy/place_holder.h"
#include "economy/price_shop.h"
#include "economy/store_manager.h"
#include "platform/services/log.h"
#include "platform/services/services.h"
#include "platform/services/translation.h"
#include "platform/ui/graphic.h"

namespace Tobrelle::Shop {

namespace {

// The object o must not be null. The result is null both when no child has the name and when the
// child lacks a T, so callers test one case.
template <class T>
T* ChildComponent(rt::SceneObject* o, std::string_view name) {
    rt::SceneObject* c = o->FindDeep(name);
    return c ? c->GetComponent<T>() : nullptr;
}

void Tint(rt::SceneObject* o, rt::Color c) {
    if (!o) return;
    if (auto* g = o->GetComponent<rt::Image>()) g->color = c;
}

}  // namespace

// Fills only references that are still empty, so a part assigned beforehand wins over the lookup
// by name.
void Unlockable::FindParts() {
    rt::SceneObject* o = gameObject();
    if (!canvasGroup) canvasGroup = o->GetComponent<rt::CanvasGroup>();
    if (!canvasHideButton)
        canvasHideButton = ChildComponent<rt::CanvasGroup>(o, "canvasHideButton");
    if (!theKnife) theKnife = ChildComponent<rt::RectTransform>(o, "The knife");
    if (!checkedButton) checkedButton = ChildComponent<rt::RectTransform>(o, "Checked");
    if (!ui3DObject) ui3DObject = o->GetComponentInChildren<rt::ModelPreview>(true);
    if (!button) button = o->GetComponent<rt::Button>();
    if (!textNew) textNew = ChildComponent<rt::Text>(o, "Text New");
    if (!priceShop) priceShop = o->GetComponentInChildren<PriceShop>(true);
}

void Unlockable::Awake() {
    FindParts();
    // The pointer names a virtual method, so the click runs the OnClicked of the item's own class.
    if (button) button->onClick.AddListener<&Unlockable::OnClicked>(this);
}

// The description is written once; the translations are loaded with the world, so there is
// nothing to wait for.
void Unlockable::Start() {
    information = GetDescription();
}

void Unlockable::OnEnable() {
    SetVisibility();
}

const std::string& Unlockable::itemName() const {
    return gameObject()->name;
}

PlaceHolder* Unlockable::page() const {
    rt::SceneObject* p = gameObject()->parent();
    return p ? p->GetComponent<PlaceHolder>() : nullptr;
}

bool Unlockable::isAlreadyUnlocked() const {
    return Saved::ItemIsUnlock.Get(itemName());
}
// A bought unlock is saved with its payment (by the purchase); one reached by a counter can
// wait for the next save, since the counters it follows never go down.
void Unlockable::isAlreadyUnlocked(bool v) {
    if (isAlreadyUnlocked() == v) return;
    Saved::ItemIsUnlock.Set(itemName(), v);
}
bool Unlockable::alreadySelectedOnTime() const {
    return Saved::AlreadySelectedOnTime.Get(itemName());
}
// Set by a click: saved at once.
void Unlockable::alreadySelectedOnTime(bool v) {
    if (!v || alreadySelectedOnTime()) return;
    Saved::AlreadySelectedOnTime.Set(itemName(), true);
    Prefs::Save();
}

// The plain item never opens; a condition class has to override this.
bool Unlockable::IsUnlocked() {
    return false;
}

std::string Unlockable::GetDescription() {
    return information;
}

// A locked item with counter 30 and target 100 gives [30, 100]; an open one, or one without a
// counter, gives nothing.
RatioFill Unlockable::GetRatioFillAmount() {
    if (IsUnlocked()) return std::nullopt;
    std::optional<int> c = Counter();
    if (!c) return std::nullopt;
    return std::array<int, 2>{*c, target};
}

std::string Unlockable::Translated(const std::string& term, const std::string& fallback) const {
    try {
        rt::Translation* t = rt::Services::Get().translation;
        std::optional<std::string> text = t ? t->FindCount(term, target) : std::nullopt;
        if (!text || text->empty()) return fallback;
        std::string s = *text;
        const std::string mark = "{[XXX]}";
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at))
            s.replace(at, mark.size(), std::to_string(target));
        return s;
    } catch (...) {
        return fallback;
    }
}

void Unlockable::OnClicked() {
    if (IsUnlocked()) {
        // Recorded before the badge recounts, so the badge drops this item at once.
        alreadySelectedOnTime(true);
        ShowNewLabel(false);
        if (StoreManager* s = StoreManager::instance) {
            s->SetSelectedItem(itemName(), page(), true);
            s->RefreshBadgeIcon();
        }
        return;
    }
    DescriptionStore* popup =
        StoreManager::instance ? StoreManager::instance->descriptionStore.get() : nullptr;
    // Only locked items get here. The popup shows either the model preview or the sprite of
    // theKnife next to the text and gauge.
    if (use3DObject) {
        rt::log::Info("on clicked show 3D ui element with ui3DObject = " +
                      (ui3DObject ? ui3DObject->gameObject()->name : std::string("null")));
        if (popup) popup->ShowText(information, GetRatioFillAmount(), ui3DObject.get());
    } else if (popup) {
        popup->ShowText(information, GetRatioFillAmount(),
                        DescriptionStore::SpriteOf(theKnife.get()));
    }
}

// Draws from IsUnlocked alone and stores nothing. The price ends up hidden, so a class that sells
// its item must show it again after calling this.
void Unlockable::SetVisibility() {
    const bool unlocked = IsUnlocked();
    if (canvasHideButton) canvasHideButton->alpha = unlocked ? 0 : 0.8f;
    const rt::Color c = unlocked ? colorUnlocked : colorLocked;
    if (theKnife) Tint(theKnife->gameObject(), c);
    if (use3DObject && ui3DObject) Tint(ui3DObject->gameObject(), c);
    ShowPrice(false);
}

void Unlockable::Refresh() {
    const bool unlocked = IsUnlocked();
    // Storing the unlock makes it last: conditions that accept the stored flag stay open even if
    // their counter later drops.
    if (unlocked) isAlreadyUnlocked(true);
    ShowNewLabel(unlocked && !alreadySelectedOnTime());
}

void Unlockable::ActivateCheck(bool enabled) {
    if (checkedButton) checkedButton->gameObject()->SetActive(enabled);
}

bool Unlockable::newLabelShowing() const {
    return textNew && textNew->gameObject()->activeSelf();
}

void Unlockable::ShowNewLabel(bool on) {
    if (textNew) textNew->gameObject()->SetActive(on);
}

void Unlockable::ShowPrice(bool on) {
    if (priceShop) priceShop->gameObject()->SetActive(on);
}

}  // namespace Tobrelle::Shop
