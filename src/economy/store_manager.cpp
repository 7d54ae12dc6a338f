#include "economy/store_manager.h"

#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "economy/badge_icon.h"
#include "economy/button_select_shop.h"
#include "economy/fill_image_shop.h"
#include "economy/place_holder.h"
#include "economy/unlockable.h"
#include "level/formula_helper.h"
#include "platform/render/camera.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/model_preview.h"
#include "publisher/event_manager.h"
#include "shell/canvas_menu_manager.h"

namespace Tobrelle::Shop {

namespace {
using LM = ListenerManager;
constexpr float kFadeTime = 0.3f;
constexpr float kFadeDelay = 0.1f;
}  // namespace

// --- counters and selection ---------------------------------------------------------------

int StoreManager::coins() {
    return Util::GetDiamond();
}

void StoreManager::coins(int value) {
    Util::SetDiamond(value);
    ShowCoins();
}

bool StoreManager::Spend(int price) {
    if (!Util::SpendDiamonds(price)) return false;
    ShowCoins();
    return true;
}

void StoreManager::ShowCoins() {
    if (CanvasMenuManager* m = CanvasMenuManager::instance)
        if (m->diamondText) m->diamondText->text = std::to_string(Util::GetDiamond());
}

int StoreManager::maxLevel() {
    return Util::GetBestScore();
}

int StoreManager::shootCount() {
    return FormulaHelper::numberOfPlay();
}

bool StoreManager::InGameScene(const rt::World& w) {
    // The cast is there only to reach scenes() from a const world; nothing is changed through it.
    return const_cast<rt::World&>(w).scenes().activeSceneIndex() == 1;
}

std::string StoreManager::CurrentCharacter() {
    return Saved::SELECTED_ITEM.Get();
}
std::string StoreManager::CurrentPlatform() {
    // Every pooled disc reads it when it first shows, in play: the key is too long to be
    // built without the heap each time, so it is built once. The names all fit in place.
    static const std::string key = Saved::SELECTED_PLATFORM.key;
    static const std::string def = Saved::SELECTED_PLATFORM.def;
    return Prefs::GetString(key, def);
}
std::string StoreManager::CurrentCamera() {
    return Saved::SELECTED_CAMERA.Get();
}
namespace {
// A selection is saved as it is made; the shop's start re-selects the stored one, which
// writes nothing.
void Select(const StringPref& key, const std::string& name) {
    if (key.Get() == name) return;
    key.Set(name);
    Prefs::Save();
}
}  // namespace

void StoreManager::CurrentCharacter(const std::string& name) {
    Select(Saved::SELECTED_ITEM, name);
    LM::onUpdateCurrentCharacter->Invoke(name);
}
void StoreManager::CurrentPlatform(const std::string& name) {
    Select(Saved::SELECTED_PLATFORM, name);
    LM::onUpdateCurrentPlatform->Invoke(name);
}
void StoreManager::CurrentCamera(const std::string& name) {
    Select(Saved::SELECTED_CAMERA, name);
    LM::onUpdateCurrentCamera->Invoke(name);
}

bool StoreManager::IsOpen() const {
    return m_store && m_store->activeInHierarchy();
}

PlaceHolder* StoreManager::Page(size_t i) const {
    // An index past the list gives null, as an unset page does, so callers need one test for both.
    return i < placeHolders.size() ? placeHolders[i].get() : nullptr;
}

// --- lifecycle ------------------------------------------------------------------------------

void StoreManager::Awake() {
    instance = this;
    scratch_.reserve(32);
    // The pages and items collect their parts while active.
    if (m_store) m_store->SetActive(true);
    for (size_t i = 0; i < 2; ++i)
        if (PlaceHolder* p = Page(i)) p->gameObject()->SetActive(true);
}

void StoreManager::Start() {
    StartRoutine(StartUp());
}

void StoreManager::OnDestroy() {
    // The camera gets its own settings back first, as this object holds the only saved copy of
    // them.
    CoverWorld(false);
    // Cleared only when it still points here, so a manager that has since taken the place is kept.
    if (instance == this) instance = nullptr;
}

rt::Routine StoreManager::StartUp() {
    // Each wait gives what was just switched on a frame to run its own start-up. Hiding the store
    // any earlier would cut the pages' start short.
    co_await rt::NextFrame();
    if (m_store) m_store->SetActive(true);
    co_await rt::NextFrame();
    if (PlaceHolder* p = Page(0)) p->gameObject()->SetActive(true);
    co_await rt::NextFrame();
    if (PlaceHolder* p = Page(1)) p->gameObject()->SetActive(true);
    co_await rt::NextFrame();
    if (m_store) m_store->SetActive(false);
    if (rt::CanvasGroup* g = StoreGroup()) g->alpha = 0;
    SelectLastSelected(false);
    SetRaycaster(false);
    LM::onUpdateCurrentCharacter->Invoke(CurrentCharacter());
    LM::onUpdateCurrentPlatform->Invoke(CurrentPlatform());
    SelectLastSelected(false);
    RefreshBadgeIcon();
    Destroy3DUI();
}

rt::CanvasGroup* StoreManager::StoreGroup() const {
    return m_store ? m_store->GetComponentInParent<rt::CanvasGroup>() : nullptr;
}

void StoreManager::SetRaycaster(bool on) {
    if (rt::CanvasGroup* g = graphicRaycaster.get()) {
        g->interactable = on;
        g->blocksTouches = on;
    }
}

// --- opening and closing --------------------------------------------------------------------

void StoreManager::OpenShop() {
    LM::onOpenShop->Invoke();
    rt::log::Info("open shop");
    SetRaycaster(true);
    RefreshFillImage();
    if (m_store) m_store->SetActive(true);
    if (rt::CanvasGroup* g = StoreGroup()) {
        // A closing fade still running would go on lowering alpha and, at its end, switch the
        // store off under the newly opened shop.
        rt::DOKill(g);
        g->alpha = 0;
        rt::Ref<StoreManager> self(this);
        rt::DOFloat(g, &g->alpha, 1, kFadeTime).SetDelay(kFadeDelay).OnComplete([self] {
            // The world is covered only once the shop is opaque, since it still shows through
            // during the fade. The reference and the open check guard against the manager going
            // away or the shop closing in the meantime.
            if (self && self->IsOpen()) self->CoverWorld(true);
        });
    }
    SelectLastSelected(false);
    RefreshBadgeIcon();
    // Opens on the first tab by way of its click handler.
    if (!buttonSelectShops.empty() && buttonSelectShops[0])
        buttonSelectShops[0]->SimulateOnClicked();
}

void StoreManager::CoverWorld(bool covered) {
    // Runs once per covering: a second call with true would save the emptied mask as the original,
    // and the world would stay invisible after closing.
    if (covered && !coveredCamera_) {
        rt::Camera* cam = rt::Camera::main();
        if (!cam || !background) return;
        coveredCamera_ = cam;
        savedMask_ = cam->cullingMask;
        savedBackground_ = cam->backgroundColor;
        savedClear_ = int(cam->clearFlags);
        // With no layer to draw, the camera only clears to the background's colour, so the
        // background image can be switched off without a visible change.
        cam->cullingMask = 0;
        cam->backgroundColor = background->color;
        cam->clearFlags = rt::CameraClear::SolidColor;
        background->SetEnabled(false);
    } else if (!covered && coveredCamera_) {
        rt::Camera* cam = coveredCamera_.get();
        cam->cullingMask = savedMask_;
        cam->backgroundColor = savedBackground_;
        cam->clearFlags = rt::CameraClear(savedClear_);
        // Clearing the reference marks the world as uncovered, so a repeated call with false does
        // not write the old settings again.
        coveredCamera_ = nullptr;
        if (background) background->SetEnabled(true);
    } else if (!covered && background) {
        // Nothing was covered, for instance when the shop closes before its fade-in ends, but the
        // background must still be on.
        background->SetEnabled(true);
    }
}

void StoreManager::CloseShop() {
    // This path hides the store at once, without a fade, and then sends the stored selection out
    // again.
    CoverWorld(false);
    LM::onCloseShop->Invoke();
    if (m_store) m_store->SetActive(false);
    SetRaycaster(false);
    LM::onUpdateCurrentCharacter->Invoke(CurrentCharacter());
    LM::onUpdateCurrentPlatform->Invoke(CurrentPlatform());
    SelectLastSelected(false);
    RefreshBadgeIcon();
}

void StoreManager::OnClickedOpenShop() {
    if (m_store) m_store->SetActive(true);
    RefreshBadgeIcon();
}

void StoreManager::OnClickedCloseShop() {
    // Uncovered before the fade begins, so the game is already drawn behind the shop as it clears.
    CoverWorld(false);
    if (rt::CanvasGroup* g = StoreGroup()) {
        rt::DOKill(g);
        rt::Ref<StoreManager> self(this);
        rt::DOFloat(g, &g->alpha, 0, kFadeTime).SetDelay(kFadeDelay).OnComplete([self] {
            // The delay and fade leave time for the manager to be destroyed, so the reference is
            // tested before use.
            if (!self) return;
            if (self->m_store) self->m_store->SetActive(false);
            self->Destroy3DUI();
        });
    }
    RefreshBadgeIcon();
}

// --- selection ------------------------------------------------------------------------------

void StoreManager::SelectLastSelected(bool isFromClick) {
    if (PlaceHolder* p = Page(0)) SetSelectedItem(CurrentCharacter(), p, isFromClick);
    if (PlaceHolder* p = Page(1)) SetSelectedItem(CurrentPlatform(), p, isFromClick);
}

void StoreManager::OnClickedSelectedItem(const std::string& name, PlaceHolder* page,
                                         bool isFromClick) {
    SetSelectedItem(name, page, isFromClick);
    RefreshBadgeIcon();
}

// Saving and announcing come before the name is looked up on the page, so an unknown name is
// briefly the selection until the fallback below replaces it. The click flag affects only the
// unlock events; moving the check mark works the same either way.
void StoreManager::SetSelectedItem(const std::string& name, PlaceHolder* page, bool isFromClick) {
    if (!page) return;
    if (page == Page(0)) {
        CurrentCharacter(name);
        if (isFromClick) EventManager::OnUnlockCharacter(name);
    } else if (page == Page(1)) {
        CurrentPlatform(name);
        if (isFromClick) EventManager::OnUnlockPlatform(name);
    } else if (page == Page(2)) {
        CurrentCamera(name);
    }
    rt::SceneObject* pageObject = page->gameObject();
    std::vector<Unlockable*> items;
    page->ActiveItems(items);
    // All marks are cleared first, so at most the one matching item ends up checked.
    for (Unlockable* u : items) u->ActivateCheck(false);
    // The match is on the child object's name, while the fallback uses itemName().
    for (rt::SceneObject* child : pageObject->children())
        if (child->name == name) {
            if (auto* u = child->GetComponent<Unlockable>()) u->ActivateCheck(true);
            return;
        }
    // A stored name that no longer exists falls back to the page's first item.
    if (items.empty() || items.front()->itemName() == name) return;
    // Passing false keeps the fallback from being reported as an unlock by the player.
    SetSelectedItem(items.front()->itemName(), page, false);
    RefreshBadgeIcon();
}

void StoreManager::RefreshFillImage() {
    for (const auto& p : placeHolders) {
        // Hidden pages are skipped and keep their last gauge.
        if (!p || !p->gameObject()->activeInHierarchy()) continue;
        p->ActiveItems(scratch_);
        int unlocked = 0;
        for (Unlockable* u : scratch_) {
            // Refreshed before it is asked, so the count uses the item's current state; 3 unlocked
            // out of 8 active items show as "3 / 8".
            u->Refresh();
            if (u->IsUnlocked()) ++unlocked;
        }
        if (p->fillImageShop) p->fillImageShop->Refresh(unlocked, int(scratch_.size()));
    }
}

void StoreManager::RefreshBadgeIcon() {
    CanvasMenuManager* m = CanvasMenuManager::instance;
    if (!m || !m->badgeIcon) return;
    // The menu holds the badge under a more general type, so an object of another kind is simply
    // passed over.
    if (auto* b = dynamic_cast<BadgeIcon*>(m->badgeIcon.get())) b->Refresh();
}

void StoreManager::Destroy3DUI() {
    // Preview stages are recognised by their root's name alone, so another root with that name
    // would be destroyed as well.
    for (rt::SceneObject* root : world().roots())
        if (root->name == rt::ModelPreview::kStageRootName) world().Destroy(root);
}

}  // namespace Tobrelle::Shop
