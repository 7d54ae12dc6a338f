// The upgrade scenery follows the ball sideways and the road's height, never its depth: the
// decorations stay where they were built along the road while the run passes them.
#include <algorithm>

#include "core/global_variable.h"
#include "economy/upgrade_manager.h"
#include "gameplay/game_manager.h"
#include "platform/math/vec.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"

void GameManager::UpdateUpgradeManagerPosition() {
    UpgradeManager* u = UpgradeManager::instance;
    rt::SceneObject* decor = u ? u->PREFAB_DECOR.get() : nullptr;
    if (!decor || !playerParent) return;
    float c;
    if (GlobalVariable::isRaceMode()) {
        c = 0.3f;
    } else if (gameIsStarted) {
        c = 0.05f / GlobalVariable::ratioSpeed();
    } else {
        c = 1000000.0f;  // before the run: straight onto the ball
        positionY = 0;
    }
    const float dt = rt::Time::deltaTime();
    rt::Transform& t = decor->transform();
    const rt::Vec3 p = t.position();
    const float x = rt::mathf::Lerp(p.x, playerParent->position().x, std::min(c * dt, 1.0f));
    const float y = rt::mathf::Lerp(p.y, positionY, std::min(c * dt * 10, 1.0f));
    t.SetPosition({x, y, p.z});
}

void GameManager::ResetUpgradePositions() {
    if (UpgradeManager* u = UpgradeManager::instance) u->ResetPositions();
}
