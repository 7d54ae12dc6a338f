/*
 * Each enable copies the disc material's red, green and blue into the pulse's material and sets
 * its own alpha; with a reference or material lacking, the pulse keeps its colour.
 */
#include "economy/jump_effect_color.h"

#include "economy/platform_shop_manager.h"
#include "level/platform.h"

namespace Tobrelle::Shop {

void JumpEffectColor::OnCloned(const rt::CloneMap& m) {
    m.Remap(platformShopManager);
    m.Remap(myMeshRenderer);
}

void JumpEffectColor::OnEnable() {
    if (!myMeshRenderer) myMeshRenderer = gameObject()->GetComponent<SkinRenderer>();
    if (!myMeshRenderer || !platformShopManager) return;
    auto* platform = platformShopManager->gameObject()->GetComponent<::Platform>();
    SkinMaterial* disc = platform ? platform->GetMaterial() : nullptr;
    const SkinMaterialPtr& mine = myMeshRenderer->sharedMaterial();
    if (!disc || !mine) return;
    // This writes into the shared material, so other renderers holding it change too.
    mine->color = {disc->color.r, disc->color.g, disc->color.b, kAlpha};
}

}  // namespace Tobrelle::Shop
