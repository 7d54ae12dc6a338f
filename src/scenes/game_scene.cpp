#include "scenes/game_scene.h"

#include "gameplay/game_manager.h"
#include "platform/runtime/world.h"
#include "scenes/game_scene_ball.h"
#include "scenes/game_scene_camera.h"
#include "scenes/game_scene_continue.h"
#include "scenes/game_scene_menu.h"

namespace GameScene {

void Build(rt::World& w) {
    // The player object comes before the run controller, which takes its parts at creation.
    BallParts ball = BuildBall(w);
    BuildCameraAndLight(w, ball.body);
    w.CreateObject("GameManager")->AddComponent<GameManager>();
    BuildMenu(w);
    BuildContinuePopup(w);
}

}  // namespace GameScene
