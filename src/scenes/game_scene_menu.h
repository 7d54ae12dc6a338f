#pragma once
// The menu canvas: title, level, best score, touch hint, diamond counter, in-game score and
// the challenge labels, with the menu controller that animates them.
namespace rt {
class World;
}
namespace Tobrelle::Menu {
class CanvasMenuManager;
}

namespace GameScene {
Tobrelle::Menu::CanvasMenuManager* BuildMenu(rt::World& w);
}
