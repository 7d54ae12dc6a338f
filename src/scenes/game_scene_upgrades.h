#pragma once
// The upgrades in the game scene: the manager with the scenery root and the decoration
// templates (made once, kept across reloads), and the title screen's upgrade button with
// the decoration toggle.
namespace rt {
class World;
}
namespace Tobrelle::Menu {
class CanvasMenuManager;
}

namespace GameScene {
void BuildUpgradeWorld(rt::World& w);
void BuildUpgradeButtons(rt::World& w, Tobrelle::Menu::CanvasMenuManager& menu);
}  // namespace GameScene
