/*
 * Puts together the objects of a run and wires the Player component to its sphere, shadow,
 * character and follower. Build creates everything itself and returns the GameManager, which it
 * adds last, while AttachBall does the ball's part for objects that already exist. Both first make
 * sure that the two layer names exist.
 */
#include "gameplay/run_objects.h"

#include "economy/continue_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/player.h"
#include "gameplay/smooth_transform_constraint.h"
#include "platform/physics/layers.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"

namespace RunObjects {

// body, sphere and shadow must not be null, as they are used directly. The character and the two
// particle objects are only stored, and Player tests them before use.
void AttachBall(rt::SceneObject* body, rt::SceneObject* sphere, rt::SceneObject* character,
                rt::SceneObject* shadow, rt::SceneObject* speedUpNormal,
                rt::SceneObject* speedUpNight) {
    // A negative index means the name is unknown. Each name is tested separately, so content that
    // defines one of them keeps its own index.
    if (rt::Layers::NameToLayer("ENEMY") < 0) rt::Layers::SetName(9, "ENEMY");
    if (rt::Layers::NameToLayer("DIAMOND") < 0) rt::Layers::SetName(10, "DIAMOND");
    auto* smooth = sphere->AddComponent<SmoothTransformConstraint>();
    auto* player = body->AddComponent<Player>();
    player->playerSphere = sphere;
    player->playerShadow = shadow;
    player->characterTransform = character;
    player->m_SmoothTransformConstraint = smooth;
    player->speedUpParticleNORMAL = speedUpNormal;
    player->speedUpParticleNIGHT = speedUpNight;
    // A shadow that hangs elsewhere keeps its parent.
    if (shadow->parent() == body) shadow->SetParent(nullptr);  // follows in X and Z only
}

GameManager* Build(rt::World& w) {
    // Hazards and diamonds are found by layer name; name them when the content has not.
    if (rt::Layers::NameToLayer("ENEMY") < 0) rt::Layers::SetName(9, "ENEMY");
    if (rt::Layers::NameToLayer("DIAMOND") < 0) rt::Layers::SetName(10, "DIAMOND");
    rt::SceneObject* body = w.CreateObject("Player");
    rt::SceneObject* sphere = w.CreateObject("PlayerSphere", body);
    rt::SceneObject* character = w.CreateObject("Character", sphere);
    rt::SceneObject* shadow = w.CreateObject("Shadow", body);
    auto* smooth = sphere->AddComponent<SmoothTransformConstraint>();
    // The speed-up particles stay null here, which Player accepts.
    auto* player = body->AddComponent<Player>();
    player->playerSphere = sphere;
    player->playerShadow = shadow;
    player->characterTransform = character;
    player->m_SmoothTransformConstraint = smooth;
    shadow->SetParent(nullptr);  // it follows the ball in X and Z only

    w.CreateObject("ContinuePopup")->AddComponent<ContinueManager>();
    return w.CreateObject("GameManager")->AddComponent<GameManager>();
}

}  // namespace RunObjects
