#include "challenges/keep_upright.h"

#include <cmath>

namespace {

// Sets the object's turn in the screen's plane to its reference's, or to the opposite.
void Keep(rt::SceneObject& o, bool showTurn) {
    rt::SceneObject* card = o.parent();
    if (card && showTurn) card = card->parent();
    if (!card) return;
    const float turn = card->transform().localRotation().EulerZ();
    const float want = showTurn ? turn : -turn;
    rt::Transform& t = o.transform();
    // Set only when it drifted, so a still grid leaves the layout alone.
    if (std::fabs(std::remainder(t.localRotation().EulerZ() - want, 360.0f)) > 0.01f)
        t.SetLocalEulerAngles({0, 0, want});
}

}  // namespace

void KeepUpright::LateUpdate() {
    Keep(*gameObject(), showTurn);
    for (auto& i : icons)
        if (rt::SceneObject* o = i.get(); o && o->activeInHierarchy()) Keep(*o, true);
}
