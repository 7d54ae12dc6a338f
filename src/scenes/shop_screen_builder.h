#pragma once
// The shop screen of the game scene, the shop button of the title screen and the models the
// shop previews.
namespace rt {
class World;
class SceneObject;
}  // namespace rt
namespace Tobrelle::Shop {
class StoreManager;
}

namespace GameScene {

// Builds the shop canvas and puts the shop button (with its badge) under `buttonRow`.
Tobrelle::Shop::StoreManager* BuildShop(rt::World& w, rt::SceneObject* buttonRow);

}  // namespace GameScene
