// What the ball touched: physics queries at every touchdown and on every frame in the air.
#include <cmath>

#include "challenges/challenge.h"
#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "gameplay/game_manager.h"
#include "gameplay/player.h"
#include "gameplay/road_content.h"
#include "gameplay/run_view.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/physics/layers.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"
#include "platform/tween/shortcuts.h"

namespace {
// Decides what the ball is touching and turns each contact into a fall, a landing or a reward.
// CheckCollision runs a sphere query around the ball while it flies, and CheckIfPlayerIsGrounded
// casts a ray down at touchdown; both send lethal contacts to Fall and leave the other outcomes to
// the road content. They share the hitColliders buffer, so each reads and clears its first slot at
// once. The rest keeps score: perfect hits add up to a timed rush, start spins and scale effects,
// and diamonds are counted and published.
constexpr int kPlatformLayer = 8;
constexpr int kPerfectTargetLayer = 12;
// Measured from the ball itself, while the much smaller ground radius is measured from the
// platform piece that the landing ray struck.
constexpr float kAirTouchRadius = 0.6f;
constexpr float kGroundTouchRadius = 0.15f;
}  // namespace

void GameManager::CheckCollision() {
    if (!playerParent || isGameOver) return;
    const uint32_t mask = rt::LayerBit(layerENEMY) | rt::LayerBit(layerDIAMOND);
    if (!mask) return;
    const int n = rt::Physics::OverlapSphereNonAlloc(playerParent->position(), kAirTouchRadius,
                                                     hitColliders, mask);
    rt::Collider* c = hitColliders[0];
    // Clearing the slot keeps a later query from finding this collider again when it hits nothing.
    hitColliders[0] = nullptr;
    if (n == 0 || !c || !c->enabled()) return;
    const int layer = c->layer();
    if (layer != layerENEMY && layer != layerDIAMOND) return;
    if (road().Touch(c->gameObject()) == TouchOutcome::Lethal) {
        Fall(RunEnding::Spike);
    }
}

// Returns whether the ball has ground under it, but also acts on the answer: a miss or a lethal
// contact calls Fall before returning false. Call it once per touchdown, because it also reports
// perfect hits and landings to the road content.
bool GameManager::CheckIfPlayerIsGrounded() {
    if (isGameOver || !playerSphere) return false;
    // posZTarget is 0 until the first jump, so the opening touchdown on the start platform passes
    // without a ray.
    if (posZTarget <= 4) return true;
    // 0x1100 is bits 8 and 12 (256 + 4096), the same layers as kPlatformLayer and
    // kPerfectTargetLayer; keep the three in step.
    const uint32_t mask = rt::LayerBit(layerENEMY) | 0x1100u;
    // Starting one unit above the ball keeps a surface level with its centre in front of the ray.
    const rt::Vec3 origin = playerSphere->position() + rt::Vec3{0, 1, 0};
    const rt::Vec3 down = playerSphere->TransformDirection({0, -1, 0});
    if (!rt::Physics::Raycast(origin, down, hit, 10.0f, mask)) {
        Fall(RunEnding::Fell);
        return false;
    }
    platformCheckGround = nullptr;
    rt::SceneObject* obj = hit.object;
    layerColisionCheckGrounded = obj->layer;
    RoadContent& content = road();

    if (layerColisionCheckGrounded == layerENEMY) {
        const TouchOutcome t = content.Touch(obj);
        if (t == TouchOutcome::Lethal) {
            Fall(RunEnding::Spike);
            return false;
        }
        return true;
    }
    // A perfect target counts as ground by itself and returns here, so Landed is not called for
    // it.
    if (layerColisionCheckGrounded == kPerfectTargetLayer) {
        content.PerfectTargetHit(obj, hit.point);
        return true;
    }
    if (layerColisionCheckGrounded != kPlatformLayer) return true;

    // The ray strikes a child piece; the Platform component sits on that piece's parent.
    platformCheckGround = obj->parent() ? obj->parent()->GetComponent<Platform>() : nullptr;
    if (!platformCheckGround) return true;

    const uint32_t touchMask = rt::LayerBit(layerENEMY) | rt::LayerBit(layerDIAMOND);
    const rt::Vec3 top = obj->transform().position();
    if (touchMask &&
        rt::Physics::OverlapSphereNonAlloc(top, kGroundTouchRadius, hitColliders, touchMask) > 0) {
        rt::Collider* c = hitColliders[0];
        hitColliders[0] = nullptr;
        if (!c || !c->enabled()) return false;
        const int layer = c->layer();
        if ((layer == layerENEMY || layer == layerDIAMOND) &&
            content.Touch(c->gameObject()) == TouchOutcome::Lethal) {
            Fall(RunEnding::Spike);
            return false;
        }
    }
    // The spike is also looked up through the platform, without relying on the sphere query: one
    // within 0.1 of the struck piece's position is lethal.
    if (rt::SceneObject* spike = content.ActiveSpike(platformCheckGround)) {
        if (rt::Distance(spike->transform().position(), top) < 0.1f) {
            content.TouchSpike(platformCheckGround);
            Fall(RunEnding::Spike);
            return false;
        }
    }
    // Reached only once the lethal checks have passed, so a deadly touchdown is never reported as
    // a landing.
    content.Landed(platformCheckGround, hit.point);
    return true;
}

void GameManager::AddPoint(int points) {
    if (isGameOver || GlobalVariable::isRaceMode()) return;
    if (CountingChallenge()) return;  // the challenge keeps its own count
    point += points;
    if (RunMenu* m = RunView::menu) m->SetPointText(std::to_string(point));
}

// Keeps two tallies: result.perfects only grows here, while localPerfectCount is zeroed by the
// rush. If the fifth perfect starts no rush, the count runs on and the tenth tries again.
void GameManager::OnPerfect(rt::Vec3) {
    ++result.perfects;
    ++localPerfectCount;
    if (localPerfectCount % 5 == 0) DOComboTrigger();
}

void GameManager::DOComboTrigger() {
    if (!Debug::FEVER_TRIGGERED_BY_COMBO || GlobalVariable::isRaceMode() || comboRush) return;
    comboRush = StartRoutine(CODOComboTrigger());
}

// Doubles the game speed for four real seconds and on every frame pulls nearby platforms under the
// ball's X, with spikes removed. Real time is used because the time scale is changed here.
rt::Routine GameManager::CODOComboTrigger() {
    rt::Time::SetTimeScale(2);
    const float started = rt::Time::realtimeSinceStartup();
    RoadContent& content = road();
    for (;;) {
        // Zeroed on every pass, so perfects scored during the rush don't count towards the next
        // one.
        localPerfectCount = 0;
        if (PoolManager* pm = PoolManager::instance; pm && playerSphere) {
            const rt::Vec3 s = playerSphere->position();
            const float dt = rt::Time::deltaTime();
            for (Platform* p : pm->platforms) {
                if (!p || !p->gameObject()->activeInHierarchy()) continue;
                rt::Transform* t = p->transform();
                const rt::Vec3 pos = t->position();
                const float dist = rt::Distance(pos, s);
                if (dist > 20) continue;
                content.CenterPerfectTarget(p);
                content.RemoveSpike(p);
                // A tween still moving this platform would fight the position set below.
                rt::DOKill(t);
                // The pull gets stronger as the platform nears. With dt = 1/60, a platform 10 away
                // closes 0.1 of its X gap this frame, and one at distance 1 or less closes all of
                // it. The small-distance test avoids dividing by zero.
                const float k = dist > 1e-4f ? std::min(1.0f, 60.0f / dist * dt) : 1.0f;
                t->SetPosition(rt::Lerp(pos, {s.x, pos.y, pos.z}, k));
            }
        }
        if (rt::Time::realtimeSinceStartup() - started > 4.0f) break;
        co_await rt::NextFrame();
    }
    // Back to the run's own speed: a slow or fast challenge keeps it after the rush.
    rt::Time::SetTimeScale(Challenge::GameSpeed(
        Challenge::instance ? Challenge::instance->currentChallengeLevel().get() : nullptr));
    // An empty handle lets DOComboTrigger start the next rush.
    comboRush = {};
}

void GameManager::OnSpritePerfectSuccess(PerfectSuccessType type) {
    if (type != PerfectSuccessType::SUCCESS) return;
    if (characterTransform) {
        // Killing a spin halfway leaves the character at an odd angle, so the rotation is reset
        // before the new turn. The turn lasts two bounce times, the rise plus the fall of a normal
        // jump.
        rt::DOKill(characterTransform);
        characterTransform->SetLocalRotation({});
        rt::DOLocalRotate(characterTransform, {0, 360, 0},
                          2 * GlobalVariable::currentSpeedBounceInSeconds,
                          rt::RotateMode::FastBeyond360)
            .SetEase(rt::Ease::Linear)
            .OnComplete([t = characterTransform] { t->SetLocalRotation({}); });
    }
    if (GlobalVariable::isRaceMode()) {
        road().TweenBounceSpeed_RaceMode();
        DOSpeedPlayerEffect();
    }
}

void GameManager::DOSpeedPlayerEffect() {
    if (playerSphere) {
        rt::DOKill(playerSphere);
        // A pulse cut short would leave the ball enlarged, so each one starts again from normal
        // scale.
        playerSphere->SetLocalScale(rt::Vec3::One());
        rt::Transform* s = playerSphere;
        rt::DOScale(s, 2.0f, 0.1f).OnComplete([s, o = rt::Ref<rt::SceneObject>(s->owner())] {
            // The ball's object may be gone when the first tween ends, so it is checked before
            // shrinking back.
            if (o) rt::DOScale(s, 1.0f, 0.3f);
        });
    }
    Player* player = Player::instance;
    rt::SceneObject* effect = player ? player->speedUpParticle() : nullptr;
    if (!effect) return;
    if (!CountingChallenge() && Debug::FORCE_LEVELS) {
        const float s = GlobalVariable::isRaceMode() ? 1.0f : 0.001f;
        effect->transform().SetLocalScale({s, s, s});
    }
    // Switching it off and on restarts it.
    effect->SetActive(false);
    effect->SetActive(true);
}

// Does nothing unless granted. The spin is the one used for a perfect, but about X instead of Y.
void GameManager::OnParticleEffectScale(bool granted) {
    if (!granted || !playerParent) return;
    road().IncreaseScale(playerParent->position());
    if (!characterTransform) return;
    rt::DOKill(characterTransform);
    characterTransform->SetLocalRotation({});
    rt::DOLocalRotate(characterTransform, {360, 0, 0},
                      2 * GlobalVariable::currentSpeedBounceInSeconds,
                      rt::RotateMode::FastBeyond360)
        .SetEase(rt::Ease::Linear)
        .OnComplete([t = characterTransform] { t->SetLocalRotation({}); });
}

void GameManager::Add1Diamond() {
    if (isGameOver) return;
    ForceAdd1Diamond();
}

void GameManager::ForceAdd1Diamond() {
    const int balance = Util::PickUpDiamond();
    ListenerManager::onDiamiond->Invoke(balance, true);
    if (RunMenu* m = RunView::menu) m->SetDiamondText(balance - diamondsNotShown_);
}
