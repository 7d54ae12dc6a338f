/*
 * Swaps the model under this object whenever the selected character changes. Follow waits for the
 * store, applies the current choice and then listens for later ones. The built-in ball and a
 * loaded model take turns: one is shown while the other is off or removed.
 */
#include "economy/character_shop_manager.h"

#include "core/listener_manager.h"
#include "economy/store_manager.h"
#include "platform/runtime/world.h"
#include "race/bot_skin.h"

namespace Tobrelle::Shop {

void CharacterShopManager::OnCharacterChange(const std::string& name) {
    // The previous model goes first, whichever branch follows, so two models are never left side
    // by side.
    for (rt::SceneObject* child : gameObject()->children()) world().Destroy(child);
    // Matches a name that merely contains the default's, not just an equal one.
    if (name.find(kDefault) != std::string::npos) {
        if (defaultRenderer) defaultRenderer->SetEnabled(true);
        return;
    }
    if (defaultRenderer) defaultRenderer->SetEnabled(false);
    rt::SceneObject* model =
        CharacterResources::Load(std::string(CharacterResources::kPrefix) + name);
    rt::SceneObject* m = model ? world().Instantiate(model, gameObject()) : nullptr;
    // A missing model shows the default ball; the stored choice stays as it is.
    if (!m) {
        // Calls itself once at most: the default name takes the early return above, which also
        // turns the ball's renderer back on.
        OnCharacterChange(kDefault);
        return;
    }
    // The model sits where the ball is, whatever pose its template was built in.
    m->transform().SetLocalPosition({});
    m->transform().SetLocalRotation({});
    m->transform().SetLocalScale(rt::Vec3::One());
    m->SetActive(true);
}

void CharacterShopManager::Start() {
    StartRoutine(Follow());
}

rt::Routine CharacterShopManager::Follow() {
    while (!StoreManager::instance) co_await rt::NextFrame();
    OnCharacterChange(StoreManager::CurrentCharacter());
    ListenerManager::onUpdateCurrentCharacter
        ->AddListener<&CharacterShopManager::OnCharacterChange>(this);
    // Lets OnDestroy skip the removal if the object dies while Follow is still waiting.
    subscribed_ = true;
}

void CharacterShopManager::OnDestroy() {
    if (subscribed_)
        ListenerManager::onUpdateCurrentCharacter
            ->RemoveListener<&CharacterShopManager::OnCharacterChange>(this);
}

}  // namespace Tobrelle::Shop
