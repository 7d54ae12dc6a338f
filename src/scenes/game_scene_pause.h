#pragma once
// The pause panel: a dimmed screen with a card of three buttons (resume, sound, quit to title).
#include "platform/runtime/world.h"

class PauseMenu;

namespace GameScene {

PauseMenu* BuildPausePanel(rt::World& w);

}  // namespace GameScene
