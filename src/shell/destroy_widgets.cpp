/*
 * Removes menu objects at three moments: in Awake, in Start, or once the A/B testing service
 * exists and the game-over flag is set.
 */
#include "shell/destroy_widgets.h"

#include "core/debug.h"
#include "platform/runtime/world.h"
#include "publisher/quivra_kit_ab_testing.h"

void DestroyIfAndroid::Start() {
    world().Destroy(gameObject());
}

void DestroyIfGameOverMenuEnabled::Start() {
    StartRoutine(WaitForTheCohort());
}

rt::Routine DestroyIfGameOverMenuEnabled::WaitForTheCohort() {
    while (!QuivraKitABTesting::instance) co_await rt::NextFrame();
    if (Debug::FORCE_ACTIVATE_GAME_OVER_MENU) world().Destroy(gameObject());
}

void SelfDestroyingMark::Awake() {
    world().Destroy(gameObject());
}
