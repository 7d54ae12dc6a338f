#include "scenes/game_scene.h"

#include "gameplay/game_manager.h"
#include "gameplay/run_objects.h"
#include "level/formula_helper.h"
#include "platform/runtime/world.h"
#include "scenes/palettes.h"

namespace GameScene {

namespace {
void Road(rt::World& w, GameManager* gm) {
    gm->plateformMaterial = std::make_shared<SkinMaterial>(SkinMaterial{"Platform", Palettes::DefaultPlatform()});
    rt::SceneObject* formulas = w.CreateObject("FormulaHelper");
    formulas->SetActive(false);
    auto* fh = formulas->AddComponent<FormulaHelper>();
    fh->tbColors = Palettes::Road();
    gm->formulaHelper = fh;
    formulas->SetActive(true);
}
}  // namespace

void Build(rt::World& w) { Road(w, RunObjects::Build(w)); }

void BuildRoad(rt::World& w) {
    Road(w, w.CreateObject("GameManager")->AddComponent<GameManager>());
}

}  // namespace GameScene
