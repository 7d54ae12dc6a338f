#pragma once
// The scoring elements of the game scene: the bonus-letter row at the top, the progression
// bar of the title screen, the best-score label's logic and the camera's fever effect.
namespace rt {
class World;
}
namespace Tobrelle::Menu {
class CanvasMenuManager;
}
class SmoothCamera2D;

namespace GameScene {
void BuildScoring(rt::World& w, Tobrelle::Menu::CanvasMenuManager& menu, SmoothCamera2D& rig);
}
