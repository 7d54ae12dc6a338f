#pragma once
// The game-over panel of FORCE_ACTIVATE_GAME_OVER_MENU: a card with a restart button over a
// dimmed screen. The menu controller keeps it hidden until a run ends, or destroys it when
// the flag is off.
namespace rt {
class World;
class SceneObject;
}  // namespace rt
namespace Tobrelle::Menu {
class CanvasMenuManager;
}

namespace GameScene {
void BuildGameOverPanel(rt::World& w, Tobrelle::Menu::CanvasMenuManager& menu,
                        rt::SceneObject* root);
}
