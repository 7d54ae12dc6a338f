/*
 * Sets up the ball at scene load and puts its parts back to their starting pose between runs.
 * Awake settles which sphere is used, and Start then detaches that sphere, keeps it across loads
 * and points its follower at this body. The last part of the start-up waits until the A/B testing
 * object exists. The static keptSphere links one load to the next.
 */
#include "gameplay/player.h"

#include "core/debug.h"
#include "core/listener_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/smooth_transform_constraint.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"
#include "platform/tween/shortcuts.h"
#include "publisher/quivra_kit_ab_testing.h"
#include "shell/night_mode_icon_handler.h"

void Player::Awake() {
    instance = this;
    AdoptSphere();
    if (auto* p = speedUpParticleNORMAL.get()) p->SetActive(false);
    if (auto* p = speedUpParticleNIGHT.get()) p->SetActive(false);
}

void Player::OnDestroy() {
    // A newer Player may already have taken the slot, so only the current holder clears it.
    if (instance == this) instance = nullptr;
}

// The sphere outlives scene loads; a new load's own sphere gives way to the kept one so that
// there is always exactly one ball on screen.
void Player::AdoptSphere() {
    rt::SceneObject* kept = keptSphere.get();
    rt::SceneObject* mine = playerSphere.get();
    // On the first load there is nothing kept, and the scene's own sphere stays in use.
    if (!kept || kept == mine) return;
    if (mine) {
        // The character hangs somewhere inside the sphere (under the lift that seats it).
        bool inside = false;
        for (rt::SceneObject* o = characterTransform.get(); o && !inside; o = o->parent())
            inside = o == mine;
        // The character is looked up by name in the kept sphere before its old parent is
        // destroyed; otherwise the reference would point into a destroyed object. A character
        // outside the sphere is left alone.
        if (inside) characterTransform = kept->FindDeep(characterTransform->name);
        world().Destroy(mine);
    }
    playerSphere = kept;
    if (auto* c = kept->GetComponent<SmoothTransformConstraint>()) m_SmoothTransformConstraint = c;
}

void Player::Start() {
    StartRoutine(StartUp());
}

rt::Routine Player::StartUp() {
    // Removing before adding keeps a single registration if this runs again.
    ListenerManager::onSceneLoaded->RemoveListener<&Player::OnSceneLoaded>(this);
    ListenerManager::onSceneLoaded->AddListener<&Player::OnSceneLoaded>(this);
    if (rt::SceneObject* s = playerSphere.get()) {
        // The world position is read before detaching and written back, so the ball does not jump.
        rt::Vec3 p = s->transform().position();
        s->SetParent(nullptr);
        s->transform().SetPosition(p);
        s->DontDestroyOnLoad();
        keptSphere = s;
    }
    if (auto* c = m_SmoothTransformConstraint.get()) c->target = gameObject();
    while (!QuivraKitABTesting::instance) co_await rt::NextFrame();
    // Read only after the wait, so isNightMode keeps its earlier value until then.
    isNightMode = NightModeIconHandler::NightModeEnabled();
    ListenerManager::onNightMode->RemoveListener<&Player::OnChangeColor>(this);
    ListenerManager::onNightMode->AddListener<&Player::OnChangeColor>(this);
    if (auto* c = m_SmoothTransformConstraint.get())
        c->positionSpeed = Debug::FORCE_ACTIVATE_TOUCHV3 ? 1.0f / 60.0f : 0.02f;
}

void Player::Reset() {
    rt::Transform* s = sphere();
    rt::Transform* sh = shadow();
    rt::Transform* ch = character();
    // Running tweens go first, or they would overwrite the pose set below.
    if (s) rt::DOKill(s);
    if (sh) rt::DOKill(sh);
    if (ch) rt::DOKill(ch);
    transform()->SetPosition({});
    transform()->SetRotation({});
    if (s) {
        s->SetPosition({});
        s->SetLocalScale({1, 1, 1});
        s->SetRotation({});
    }
    if (sh) {
        // Placed below the origin by the shadow depth, and switched on again in case it was
        // hidden.
        sh->SetPosition({0, -GameManager::kShadowDepth, 0});
        sh->SetLocalScale({0.08f, 0.08f, 0.08f});
        sh->owner()->SetActive(true);
    }
    if (ch) {
        ch->SetLocalScale({1, 1, 1});
        ch->SetLocalPosition({});
        ch->SetLocalRotation({});
    }
}

void Player::OnChangeColor(bool enabled) {
    isNightMode = enabled;
    // Both effects go off, so the one of the previous mode cannot stay lit; speedUpParticle()
    // picks by the new mode from here on.
    if (auto* p = speedUpParticleNORMAL.get()) p->SetActive(false);
    if (auto* p = speedUpParticleNIGHT.get()) p->SetActive(false);
}
