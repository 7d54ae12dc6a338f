#include "challenges/keep_upright.h"

#include <cmath>

#include "platform/runtime/scene_object.h"

void KeepUpright::LateUpdate() {
    rt::SceneObject* card = gameObject()->parent();
    if (card && showTurn) card = card->parent();
    if (!card) return;
    const float turn = card->transform().localRotation().EulerZ();
    const float want = showTurn ? turn : -turn;
    rt::Transform& t = *transform();
    // Set only when it drifted, so a still grid leaves the layout alone.
    if (std::fabs(std::remainder(t.localRotation().EulerZ() - want, 360.0f)) > 0.01f)
        t.SetLocalEulerAngles({0, 0, want});
}
