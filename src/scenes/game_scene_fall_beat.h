#pragma once
#include "platform/runtime/world.h"

class FallBeat;

namespace GameScene {
// The score beat of a lost run, hidden under the menu's root until a fall shows it.
FallBeat* BuildFallBeat(rt::World& w, rt::SceneObject* root);
}  // namespace GameScene
