/*
 * Implements the road as a single shared object whose lastX_ carries the sideways position from
 * one platform to the next. Prepare gives a platform its collider and flag and subscribes to the
 * ball's movement; from then on OnPlayerMove retires the platforms left behind and announces each
 * one through onDespawPlatform.
 */
#include "gameplay/bare_road.h"

#include <algorithm>

#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/physics/collider.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"

BareRoad& BareRoad::Instance() {
    static BareRoad road;
    return road;
}

namespace {
constexpr int kPlatformLayer = 8;
// Sideways steps grow over the first platforms and never leave the band a swipe can reach.
constexpr float kMaxStep = 1.6f;
constexpr float kMaxOffset = 5.0f;

rt::SceneObject* Child(Platform* p, const char* name) {
    return p->gameObject()->Find(name);
}
}  // namespace

void BareRoad::Prepare(Platform* p, Platform*) {
    rt::SceneObject* o = p->gameObject();
    // The children are created once; a platform prepared again keeps them and only has its flag
    // hidden.
    if (!Child(p, "Top")) {
        rt::SceneObject* top = o->world().CreateObject("Top", o);
        top->layer = kPlatformLayer;
        auto* c = top->AddComponent<rt::CylinderCollider>();
        c->radius = kTopRadius;
        c->height = 0.2f;
        // Half the height below the origin, so the collider's upper face lies at y = 0 of the Top
        // object.
        c->center = {0, -0.1f, 0};
        rt::SceneObject* flag = o->world().CreateObject("Flag", o);
        flag->SetActive(false);
    }
    if (rt::SceneObject* flag = Child(p, "Flag")) flag->SetActive(false);
    // Prepare runs for many platforms; removing first keeps one subscription instead of one per
    // call.
    ListenerManager::onPlayerMove->RemoveListener(&BareRoad::OnPlayerMove);
    ListenerManager::onPlayerMove->AddListener(&BareRoad::OnPlayerMove);
}

float BareRoad::GetPosXmax(Platform*, float, int platformCount) {
    if (platformCount == 0) lastX_ = 0;
    if (platformCount < 3) return lastX_;
    // Platform 15 may shift by up to 0.8 either way, platform 30 and later by the full 1.6; counts
    // 0 to 2 keep the X unchanged.
    const float step = kMaxStep * std::min(1.0f, float(platformCount) / 30.0f);
    lastX_ = std::clamp(lastX_ + Util::GetRandomNumber(-step, step), -kMaxOffset, kMaxOffset);
    return lastX_;
}

void BareRoad::Init(Platform* p) {
    const float s = GlobalVariable::currentScalePlatform;
    p->transform()->SetLocalScale({s, 1, s});
}

void BareRoad::ActivateFlag(Platform* p) {
    if (rt::SceneObject* flag = Child(p, "Flag")) flag->SetActive(true);
}

bool BareRoad::HasActiveFlag(Platform* p) {
    rt::SceneObject* flag = Child(p, "Flag");
    return flag && flag->activeSelf();
}

void BareRoad::Landed(Platform*, rt::Vec3 point) {
    ListenerManager::onIdleBounce->Invoke(point);
}

void BareRoad::UpgradeSpeedBounceWithContinue() {
    GlobalVariable::currentSpeedBounceInSeconds = GlobalVariable::defaultSpeedBounceInSeconds;
}

void BareRoad::CountPlay() {
    Saved::numberOfPlay.Add(1);
}

float BareRoad::TopRadius(Platform* p) {
    return kTopRadius * p->transform()->lossyScale().x;
}

void BareRoad::OnPlayerMove(rt::Vec3 ball) {
    PoolManager* pm = PoolManager::instance;
    if (!pm) return;
    // Laying a new platform may grow the pool: walk it by index.
    for (size_t i = 0; i < pm->platforms.size(); ++i) {
        Platform* p = pm->platforms[i];
        if (!p || !p->gameObject()->activeSelf()) continue;
        // Going inactive before the event lets listeners see the platform as gone, and the check
        // above then skips it until it is active again.
        if (ball.z - p->transform()->position().z > 20) {
            p->gameObject()->SetActive(false);
            ListenerManager::onDespawPlatform->Invoke(p);
        }
    }
}
