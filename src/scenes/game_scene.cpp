#include "scenes/game_scene.h"

#include "gameplay/run_objects.h"
#include "platform/runtime/world.h"

namespace GameScene {

void Build(rt::World& w) {
    RunObjects::Build(w);
}

}  // namespace GameScene
