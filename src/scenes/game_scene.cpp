#include "scenes/game_scene.h"

#include "gameplay/game_manager.h"
#include "platform/runtime/world.h"

namespace GameScene {

void Build(rt::World& w) {
    w.CreateObject("GameManager")->AddComponent<GameManager>();
}

}  // namespace GameScene
