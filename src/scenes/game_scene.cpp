#include "scenes/game_scene.h"

#include "gameplay/game_manager.h"
#include "economy/continue_manager.h"
#include "gameplay/run_objects.h"
#include "level/formula_helper.h"
#include "platform/runtime/world.h"
#include "scenes/challenge_screen_builder.h"
#include "scenes/game_scene_ball.h"
#include "scenes/game_scene_camera.h"
#include "scenes/game_scene_continue.h"
#include "scenes/game_scene_menu.h"
#include "scenes/palettes.h"
#include "shell/canvas_menu_manager.h"

namespace GameScene {

namespace {

void Road(rt::World& w, GameManager* gm) {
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
    if (withRun) RunObjects::AttachBall(ball.body, ball.sphere, ball.character, ball.shadow);
    BuildCameraAndLight(w, ball.body);
    Road(w, w.CreateObject("GameManager")->AddComponent<GameManager>());
    Tobrelle::Menu::CanvasMenuManager* menu = BuildMenu(w);
    BuildChallengeScreens(w, menu->gameObject(), menu->centerButtonParent->gameObject());
    BuildContinuePopup(w);
    // The continue offer's state; its binding to the popup's widgets is still to come.
    w.CreateObject("ContinueManager")->AddComponent<ContinueManager>();
}

void BuildRoad(rt::World& w) {
    Road(w, w.CreateObject("GameManager")->AddComponent<GameManager>());
}

}  // namespace GameScene
