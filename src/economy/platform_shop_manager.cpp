#include "economy/platform_shop_manager.h"

#include "core/listener_manager.h"
#include "economy/store_manager.h"

namespace Tobrelle::Shop {

namespace {
bool Matches(const SkinRenderer* r, const std::string& name) {
    return r->gameObject()->name.find(name) != std::string::npos;
}
}  // namespace

void PlatformShopManager::OnPlatformChange(const std::string& name) {
    SkinRenderer* before = GetRendererCylinder();
    const SkinMaterialPtr material = before ? before->sharedMaterial() : nullptr;
    bool anyDisc = false;
    for (auto& r : cylinders)
        if (r) anyDisc |= Matches(r.get(), name);
    // An unknown name must not leave the platform without a disc: the first skin stays.
    for (size_t i = 0; i < cylinders.size(); ++i)
        if (SkinRenderer* r = cylinders[i].get())
            r->gameObject()->SetActive(anyDisc ? Matches(r, name) : i == 0);
    for (auto& r : perfectEffects)
        if (r) r->gameObject()->SetActive(Matches(r.get(), name));
    // The road's colour lives on the disc renderer's material; the new skin takes it over.
    SkinRenderer* after = GetRendererCylinder();
    if (after && after != before && material) after->SetSharedMaterial(material);
}

// Pooled platforms wake in the loading scene and sleep in the pool, which stops routines:
// each time one is shown it waits again for the shop if it has not heard from it yet.
void PlatformShopManager::OnEnable() {
    if (!subscribed_) StartRoutine(Follow());
}

rt::Routine PlatformShopManager::Follow() {
    co_await rt::NextFrame();
    while (!StoreManager::instance) co_await rt::NextFrame();
    OnPlatformChange(StoreManager::CurrentPlatform());
    if (subscribed_) co_return;
    ListenerManager::onUpdateCurrentPlatform->AddListener<&PlatformShopManager::OnPlatformChange>(
        this);
    subscribed_ = true;
}

void PlatformShopManager::OnDestroy() {
    if (subscribed_)
        ListenerManager::onUpdateCurrentPlatform
            ->RemoveListener<&PlatformShopManager::OnPlatformChange>(this);
}

}  // namespace Tobrelle::Shop
