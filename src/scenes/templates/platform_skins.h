#pragma once
// The platform skins of the shop: each a disc of its own shape and finish, named after its
// shop item. Every pooled platform carries all of them and shows the selected one; the shop
// previews a model of each.
#include <array>

#include "economy/platform_shop_manager.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace rt {
class SceneObject;
class World;
}  // namespace rt

namespace PlatformSkins {

inline constexpr std::array<const char*, 11> kNames = {
    "00 - Default", "01 - Hexagon", "02 - Striped", "03 - Gear", "04 - Ringed", "05 - Stacked",
    "06 - Flower",  "07 - Glass",   "08 - Coin",    "09 - Pie",  "10 - Square"};

// Puts every skin under the platform's disc (`cube`) and a jump pulse per skin under `jump`.
// The first skin keeps the road's material; the others take it when they are shown.
void AddAll(rt::SceneObject* cube, rt::SceneObject* jump, PlatformShopManager* shop,
            const rt::MaterialPtr& disc, const rt::MeshPtr& pulseMesh,
            const rt::MaterialPtr& pulse);
// A stand-alone model of skin i for the shop's preview (a template).
rt::SceneObject* BuildPreviewModel(rt::World& w, int index);

}  // namespace PlatformSkins
