#include "scenes/game_scene.h"

#include "gameplay/game_manager.h"
#include "level/formula_helper.h"
#include "platform/runtime/world.h"
#include "scenes/palettes.h"

namespace GameScene {

void Build(rt::World& w) {
    auto* gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->plateformMaterial = std::make_shared<SkinMaterial>(SkinMaterial{"Platform", Palettes::DefaultPlatform()});
    rt::SceneObject* formulas = w.CreateObject("FormulaHelper");
    formulas->SetActive(false);
    auto* fh = formulas->AddComponent<FormulaHelper>();
    fh->tbColors = Palettes::Road();
    gm->formulaHelper = fh;
    formulas->SetActive(true);
}

}  // namespace GameScene
