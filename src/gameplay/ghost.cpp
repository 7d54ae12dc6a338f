#include "gameplay/ghost.h"

#include <algorithm>

#include "core/global_variable.h"
#include "core/saved_state.h"
#include "gameplay/game_manager.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"
#include "platform/runtime/transform.h"

void GhostRecorder::Awake() {
    instance = this;
    samples_.reserve(kCapacity);  // steady play then appends without allocating
}

void GhostRecorder::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GhostRecorder::LateUpdate() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->gameIsStarted || !gm->characterTransform) {
        running_ = false;
        return;
    }
    if (!running_) {
        running_ = true;
        samples_.clear();
        start_ = rt::Time::time();
        next_ = 0;
    }
    if (gm->isGameOver) return;
    const float t = rt::Time::time() - start_;
    if (t + 1e-4f < next_ || samples_.size() >= kCapacity) return;
    samples_.push_back({t, gm->characterTransform->position()});
    next_ += kInterval;
}

rt::Vec3 GhostBall::At(const std::vector<GhostSample>& path, float t) {
    if (path.empty()) return {};
    if (t <= path.front().t) return path.front().p;
    if (t >= path.back().t) return path.back().p;
    auto it = std::upper_bound(path.begin(), path.end(), t,
                               [](float v, const GhostSample& s) { return v < s.t; });
    const GhostSample& b = *it;
    const GhostSample& a = *(it - 1);
    const float span = b.t - a.t;
    const float k = span > 0 ? (t - a.t) / span : 1;
    return a.p + (b.p - a.p) * k;
}

void GhostBall::Start() {
    // Levels mode only, and only when the player asked for it: otherwise nothing changes.
    const bool wanted = Saved::ButtonGhost.Get() && !GlobalVariable::isRaceMode() &&
                        !GameManager::CountingChallenge() && source;
    if (wanted) path_ = source(GlobalVariable::ENDLESS_LEVEL());
    if (look) look->SetActive(false);
    if (path_.empty()) SetEnabled(false);
}

void GhostBall::LateUpdate() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->gameIsStarted || GameManager::CountingChallenge()) {
        running_ = false;
        if (look) look->SetActive(false);
        return;
    }
    if (!running_) {
        running_ = true;
        start_ = rt::Time::time();
    }
    const float t = rt::Time::time() - start_;
    if (look) {
        look->SetActive(t <= path_.back().t);
        look->transform().SetPosition(At(path_, t));
    }
}
