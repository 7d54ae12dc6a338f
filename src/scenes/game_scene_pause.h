#pragma once
// The pause panel: a dimmed screen with a card of three buttons (resume, sound, quit to title).
#include "platform/runtime/world.h"

class PauseMenu;

namespace GameScene {

PauseMenu* BuildPausePanel(rt::World& w);
// The "Quit the game?" popup of the title, and the router that sends Back (Escape, a
// controller's B or Back) to the popup on top, the pause panel or that question.
void BuildBackRouting(rt::World& w);

}  // namespace GameScene
