#include "scenes/game_scene.h"

#include "gameplay/game_manager.h"
#include "level/formula_helper.h"
#include "platform/runtime/world.h"
#include "scenes/game_scene_ball.h"
#include "scenes/game_scene_camera.h"
#include "scenes/game_scene_continue.h"
#include "scenes/game_scene_menu.h"
#include "scenes/palettes.h"

namespace GameScene {

namespace {

void BuildRunController(rt::World& w) {
    auto* gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->plateformMaterial =
        std::make_shared<SkinMaterial>(SkinMaterial{"Platform", Palettes::DefaultPlatform()});
    rt::SceneObject* formulas = w.CreateObject("FormulaHelper");
    formulas->SetActive(false);
    auto* fh = formulas->AddComponent<FormulaHelper>();
    fh->tbColors = Palettes::Road();
    gm->formulaHelper = fh;
    formulas->SetActive(true);
}

}  // namespace

void Build(rt::World& w) {
    // The player object comes before the run controller, which takes its parts at creation.
    BallParts ball = BuildBall(w);
    BuildCameraAndLight(w, ball.body);
    BuildRunController(w);
    BuildMenu(w);
    BuildContinuePopup(w);
}

}  // namespace GameScene
