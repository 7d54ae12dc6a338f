#pragma once
// The settings at the top left of the title: the gear (ButtonSettings) and, folded under it,
// the sound, haptics and night-mode toggles.
namespace rt {
class World;
class SceneObject;
}  // namespace rt

namespace GameScene {
// Builds the grid under `parent`; `sortingOrder` is the menu canvas's.
void BuildSettingsGrid(rt::World& w, rt::SceneObject* parent, int sortingOrder);
}  // namespace GameScene
