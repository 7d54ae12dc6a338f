#include "race/bot.h"

#include <algorithm>
#include <cmath>

#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "gameplay/game_manager.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"
#include "platform/tween/shortcuts.h"
#include "race/race_endings.h"
#include "race/race_field.h"
#include "race/race_links.h"
#include "race/race_manager.h"

using LM = ListenerManager;

namespace {
// t is clamped, so a long frame lands on b instead of overshooting it.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
// How far ahead of the ball a bot must be before the ball's perfects slow it, and the slow
// factor: gentler after a won race, firmer the more races were lost in a row.
constexpr float kCatchUpDistance = 30;
constexpr float kNearFinish = 50;
// Beyond this gap the ball no longer sees the bot; six hops out of sight and it drops out.
constexpr float kOffScreenDistance = 10;
constexpr float kOffScreenLimit = 3;
}  // namespace

void Bot::Awake() {
    // GetNextPlatform stores at most three entries: a single platform, then another with its
    // linked one.
    platformFounded.reserve(4);
}

GameManager* Bot::RunController() const {
    return gameManager.get();
}

void Bot::OnDestroy() {
    Unsubscribe();
}

void Bot::Unsubscribe() {
    LM::onGameStart->RemoveListener<&Bot::DOPlayerMove>(this);
    LM::onPerfectSuccess->RemoveListener<&Bot::OnPerfectSuccess>(this);
}

float Bot::speedVariable() {
    const RaceManager* rm = RaceManager::instance;
    const int bots = rm ? rm->numOfBotsToSpawn : 0;
    // Bots further up the start order are faster: position 2 of 4 gives ratio 0.5 and a base of
    // 0.8, which a fresh boost doubles to 1.6. With no bots the ratio is 0, avoiding a division by
    // zero.
    ratio = bots > 0 ? float(REAL_startPosition) / float(bots) : 0.0f;
    return Lerp(0.7f, 0.9f, ratio) * speedMultiplicator * onPerfectSpeedEffect;
}

void Bot::SetPosition(int start) {
    ratioGameOverCount = Saved::GameOverRaceCount.Get();
    // A pooled bot comes back from its last race; it must not carry that race's finish
    // slow-down or catch-up factor into this one.
    speedMultiplicator = 1;
    onPerfectSpeedEffect = 1;
    timerOffScreen = 0;
    REAL_startPosition = start;
    gameObject()->SetActive(true);
    // Start positions lie three rows apart: 0 stands on row 1, 1 on row 4, 2 on row 7.
    startPosition = count = 3 * start + 1;
    transform()->SetPosition({0, 0, kRowSpacing * float(count)});
    // Ends a placement still waiting from an earlier call, so two never run side by side.
    StopAllRoutines();
    StartRoutine(PlaceRoutine());
}

// The bot stands on a platform of its start row as soon as that row is laid.
rt::Routine Bot::PlaceRoutine() {
    while (!LM::instance) co_await rt::NextFrame();
    // Removing before adding leaves a single subscription when the bot is placed again.
    LM::onGameStart->RemoveListener<&Bot::DOPlayerMove>(this);
    LM::onGameStart->AddListener<&Bot::DOPlayerMove>(this);
    LM::onPerfectSuccess->RemoveListener<&Bot::OnPerfectSuccess>(this);
    LM::onPerfectSuccess->AddListener<&Bot::OnPerfectSuccess>(this);
    while (!PoolManager::instance) co_await rt::NextFrame();
    // With the manager cleared, GetNextPlatform picks nothing until the loop has fetched it again,
    // so the search starts a frame later. Fetching it also updates the ranking once per placement.
    gameManager.Reset();
    for (;;) {
        GetNextPlatform();
        if (Platform* p = platform.get()) transform()->SetPosition(p->transform()->position());
        if (!gameManager) {
            gameManager.Reset(GameManager::instance);
            if (gameManager && RaceField::instance) RaceField::instance->UpdateRanking();
        }
        if (platform) co_return;
        co_await rt::NextFrame();
    }
}

void Bot::DOPlayerMove() {
    LM::onGameStart->RemoveListener<&Bot::DOPlayerMove>(this);
    // Placement must stop here, or it could pull the bot back to its start row in mid hop.
    StopAllRoutines();
    // A small random delay keeps the bots from hopping in unison.
    const float delay = Util::GetRandomNumber(0.0f, 0.1f);
    rt::DelayedCall(
        delay, [this] { PlayerMove(); }, this)
        .SetRealClock();
}

void Bot::PlayerMove() {
    rt::Transform* t = transform();
    const rt::Vec3 pos = t->position();
    if (rt::Transform* ball = RaceLinks::Sphere();
        ball && ball->position().z > pos.z + kOffScreenDistance) {
        // Adds a hop's nominal length, whatever the pace; one landing back in range resets the
        // sum.
        timerOffScreen += kHopDuration;
        if (timerOffScreen > kOffScreenLimit) {
            gameObject()->SetActive(false);
            return;
        }
    } else {
        timerOffScreen = 0;
    }

    ++count;
    // One row past the last platform is the finish. The race end is reported, the bot settles to
    // its platform's height, and returning without a new forward tween ends the chain.
    if (count == GlobalVariable::GetNumberOfPlatformRaceMode() + 1) {
        GameManager* gm = GameManager::instance;
        if (!gm) return;
        RaceEndings::GameOverRace(gm);
        const float y = platform ? platform->transform()->position().y : pos.y;
        rt::DOMoveY(t, y, 0.3f).SetRealClock();
        return;
    }

    GetNextPlatform();
    const float half = kHopDuration * 0.5f;
    const float pace = speedVariable();
    tweenerMoveZ = rt::DOMoveZ(t, kRowSpacing, kHopDuration)
                       .SetRelative()
                       .SetEase(rt::Ease::Linear)
                       .SetSpeed(pace)
                       .OnComplete([this] {
                           // PlayerMove goes first, so DORaycast sees count already raised to the
                           // row after the one just landed on.
                           PlayerMove();
                           DORaycast();
                       });
    const float r = Util::GetRandomNumber(-1.0f, 1.0f);
    // The landing point strays from the centre by up to 0.45 of the platform scale to either side:
    // at scale 2, by up to 0.9.
    const float spread = r * GlobalVariable::currentScalePlatform * 0.45f;
    float targetX = spread;
    if (Platform* p = platform.get()) {
        const rt::Vec3 pp = p->transform()->position();
        targetX += pp.x;
        tweenerMoveY1 = rt::DOMoveY(t, pp.y + kHopHeight, half)
                            .SetEase(rt::Ease::OutCubic)
                            .SetSpeed(pace)
                            .OnComplete([this, t, y = pp.y, half] {
                                // The fall starts halfway through the hop and asks for the pace
                                // again, as a boost or slow-down may have changed it since
                                // take-off.
                                tweenerMoveY2 = rt::DOMoveY(t, y, half)
                                                    .SetEase(rt::Ease::InCubic)
                                                    .SetSpeed(speedVariable());
                            });
    } else {
        // No platform near enough on this row: a hop in place, in height only.
        tweenerMoveY1 = rt::DOMoveY(t, kHopHeight, half)
                            .SetRelative()
                            .SetEase(rt::Ease::OutCubic)
                            .SetSpeed(pace)
                            .OnComplete([this, t, half] {
                                tweenerMoveY2 = rt::DOMoveY(t, -kHopHeight, half)
                                                    .SetRelative()
                                                    .SetEase(rt::Ease::InCubic)
                                                    .SetSpeed(speedVariable());
                            });
    }
    tweenerMoveX = rt::DOMoveX(t, targetX, kHopDuration).SetEase(rt::Ease::Linear).SetSpeed(pace);
}

// The road queue holds the main road from the ball's next platform on, 5 apart in Z: the
// row's platform is found by its index, not by a search.
void Bot::GetNextPlatform() {
    GameManager* gm = RunController();
    if (!gm) return;
    platform.Reset();
    platformFounded.clear();
    const auto& road = GlobalVariable::listPlatform;
    if (gm->isGameOver || road.empty() || !road.front()) return;
    const float rowZ = kRowSpacing * float(count);
    const float frontZ = road.front()->transform()->position().z;
    const long k = std::lround((rowZ - frontZ) / kRowSpacing);
    if (k < 0 || size_t(k) >= road.size()) return;
    Platform* p = road[size_t(k)];
    if (!p || !p->gameObject()->activeInHierarchy()) return;
    const rt::Vec3 pp = p->transform()->position();
    const float x = transform()->position().x;
    if (std::fabs(pp.z - rowZ) > 1e-3f || std::fabs(pp.x - x) >= kOffScreenDistance) return;
    platformFounded.push_back(p);
    if (Platform* side = RaceLinks::Linked(p)) platformFounded.push_back(side);
    Util::Shuffle(platformFounded);
    platform.Reset(platformFounded.front());
}

void Bot::DORaycast() {
    if (!canSpeedUp) return;
    rt::Transform* root = RaceLinks::Root();
    const rt::Vec3 pos = transform()->position();
    if (!root || std::fabs(root->position().z - pos.z) > kOffScreenDistance) return;
    const float rowZ = kRowSpacing * float(count);
    // p is the percent chance of no boost, and it shrinks along the track. After landing on row 9
    // count is 10, the fraction is 0.1 and p is 36; after row 2 it is 50. The rowZ test avoids
    // dividing by zero when PlayerMove has just disabled the bot and count is 0.
    const float p = Lerp(30, 90, rowZ > 0 ? (rowZ - pos.z) / rowZ : 0);
    if (Util::GetRandomNumber(0.0f, 100.0f) < p) return;
    platformCheckGround.Reset();
    // The ray starts one unit above the bot, so that it meets the platform surface from above.
    if (!rt::Physics::Raycast(pos + rt::Vec3{0, 1, 0}, -transform()->up(), hit, 10, kPlatformMask))
        return;
    rt::SceneObject* parent = hit.object ? hit.object->parent() : nullptr;
    Platform* ground = parent ? parent->GetComponent<Platform>() : nullptr;
    if (!ground && hit.object) ground = hit.object->GetComponentInParent<Platform>();
    platformCheckGround.Reset(ground);
    if (!ground || !RaceLinks::PerfectShowing(ground)) return;
    if (RaceLinks::playPerfectEffect) RaceLinks::playPerfectEffect(ground);
    DOSpeed();
}

void Bot::DOSpeed() {
    // Stops the previous fade, which would otherwise write speedMultiplicator against the new
    // boost.
    tweenerSpeed.Kill();
    GameManager* gm = GameManager::instance;
    if (!gm || gm->isGameOver) return;
    DOSpeedEffect();
    speedMultiplicator = 2;
    // Full boost holds for the one second delay, then fades to normal over 0.3 seconds.
    tweenerSpeed = rt::DOFloat(this, &speedMultiplicator, 1.0f, 0.3f).SetDelay(1.0f);
}

void Bot::DOSpeedEffect() {
    tweenerRotate.Kill();
    tweenerScale.Kill();
    tweenerScale2.Kill();
    GameManager* gm = GameManager::instance;
    if (!gm || gm->isGameOver) return;
    rt::Transform* t = transform();
    // An effect cut short leaves the bot partly turned or enlarged, so rotation and, below, scale
    // restart from their rest values.
    t->SetLocalEulerAngles(rt::Vec3::Zero());
    tweenerRotate =
        rt::DOLocalRotate(t, {0, 360, 0}, 2 * GlobalVariable::currentSpeedBounceInSeconds,
                          rt::RotateMode::FastBeyond360)
            .SetEase(rt::Ease::Linear)
            .OnComplete([t] { t->SetLocalEulerAngles(rt::Vec3::Zero()); });
    t->SetLocalScale(rt::Vec3::One());
    tweenerScale = rt::DOScale(t, 2.0f, 0.1f).OnComplete([this, t] {
        tweenerScale2 = rt::DOScale(t, 1.0f, 0.3f);
    });
}

void Bot::Update() {
    if (rt::Time::frameCount() % 5 != 0) return;
    SetSpeed();
    ApplyPace();
}

void Bot::SetSpeed() {
    const float dt = rt::Time::deltaTime();
    // Lets the slow-down from OnPerfectSuccess wear off gradually.
    onPerfectSpeedEffect = Lerp(onPerfectSpeedEffect, 1, dt);
    if (GlobalVariable::distZEnd() - transform()->position().z < kNearFinish) {
        // Near the finish DORaycast grants no more boosts, and the pace eases towards 0.7 of
        // normal.
        canSpeedUp = false;
        speedMultiplicator = Lerp(speedMultiplicator, 0.7f, dt);
    } else if (!canSpeedUp) {
        speedMultiplicator = Lerp(speedMultiplicator, 1, 3 * dt);
    }
}

void Bot::ApplyPace() {
    const float pace = speedVariable();
    // Changing the running tweens together keeps height, sideways and forward motion in step
    // within a hop.
    for (rt::Tween* tw : {&tweenerMoveZ, &tweenerMoveY1, &tweenerMoveY2, &tweenerMoveX})
        if (tw->IsActive()) tw->SetSpeed(pace);
}

void Bot::OnPerfectSuccess(PerfectSuccessType type) {
    if (type != PerfectSuccessType::SUCCESS || !gameObject()->activeInHierarchy()) return;
    rt::Transform* ball = RaceLinks::Sphere();
    if (!ball || transform()->position().z <= ball->position().z + kCatchUpDistance) return;
    // No lost races gives 0.7, four give 0.6, and from eight on the floor of 0.5 holds.
    onPerfectSpeedEffect = std::max(0.7f - ratioGameOverCount / 40.0f, 0.5f);
}

void Bot::KillHop() {
    for (rt::Tween* tw : {&tweenerMoveZ, &tweenerMoveY1, &tweenerMoveY2, &tweenerMoveX,
                          &tweenerSpeed, &tweenerRotate, &tweenerScale, &tweenerScale2})
        tw->Kill();
}

// Back to the pool: forgotten by the run, at the origin, but still in the race's ranking list,
// where it now ranks last.
void Bot::OnDisable() {
    gameManager.Reset();
    StopAllRoutines();
    // Without this a hop in flight would go on moving the pooled bot, and its completion would
    // start the next one.
    KillHop();
    startPosition = REAL_startPosition = count = 0;
    timerOffScreen = 0;
    transform()->SetPosition(rt::Vec3::Zero());
    // The settling move at the finish is kept in no handle, so it is stopped through its target.
    rt::DOKill(transform());
    rt::DOKill(this);
    platformFounded.clear();
    platform.Reset();
    LM::onGameStart->RemoveListener<&Bot::DOPlayerMove>(this);
}
