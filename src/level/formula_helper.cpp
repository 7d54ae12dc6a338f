#include "level/formula_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "core/accessibility.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/tb_utils.h"
#include "core/util.h"
#include "gameplay/game_manager.h"
#include "level/haptic.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/tween/shortcuts.h"

namespace {
float U(float a, float b) {
    return Util::GetRandomNumber(a, b);
}
int D() {
    return TBUtils::GetRandom100();
}
float& Speed() {
    return GlobalVariable::currentSpeedBounceInSeconds;
}
}  // namespace

float FormulaHelper::currentScalePlatform() {
    return GlobalVariable::currentScalePlatform;
}
void FormulaHelper::currentScalePlatform(float v) {
    GlobalVariable::currentScalePlatform = v;
}
int FormulaHelper::numberOfPlay() {
    return Saved::numberOfPlay.Get();
}
void FormulaHelper::numberOfPlay(int v) {
    Saved::numberOfPlay.Set(v);
}

void FormulaHelper::Awake() {
    instance = this;
    tweenerScaleAnimPlatform.reserve(PoolManager::numberOfPlatformToSpawnedAtStart);
    ListenerManager::onGameStart->AddListener<&FormulaHelper::DOScaleTween>(this);
    ListenerManager::onFeverModeStart->AddListener<&FormulaHelper::OnFeverModeStart>(this);
    ListenerManager::onFeverModeEnd->AddListener<&FormulaHelper::OnFeverModeEnd>(this);
}

void FormulaHelper::Start() {
    ListenerManager::onPlatformScale->Invoke(GlobalVariable::maxSCalePlatform);
    if (!tbColors.empty()) InitListColor();
}

void FormulaHelper::OnDisable() {
    ListenerManager::onGameStart->RemoveListener<&FormulaHelper::DOScaleTween>(this);
}

void FormulaHelper::OnDestroy() {
    ListenerManager::onGameStart->RemoveListener<&FormulaHelper::DOScaleTween>(this);
    ListenerManager::onFeverModeStart->RemoveListener<&FormulaHelper::OnFeverModeStart>(this);
    ListenerManager::onFeverModeEnd->RemoveListener<&FormulaHelper::OnFeverModeEnd>(this);
    if (instance == this) instance = nullptr;
}

// --- placement -------------------------------------------------------------------------

float FormulaHelper::GetPosXmax(const RingQueue<Platform*>*, Platform* lastSpawnedPlatform,
                                float positionY, int n) {
    // The reach grows with spawnPlatformCount up to 6. One branch spreads the platform over both
    // sides; the other draws a distance between minCountPosMax and the reach, then a side.
    posMax = float(std::min(6, spawnPlatformCount));
    if (D() >= 40)
        posMax = U(-posMax, posMax);
    else
        posMax = D() >= 50 ? U(minCountPosMax, posMax) : -U(minCountPosMax, posMax);

    // Steps are measured from the platform that lastSpawnedPlatform links to. If either is missing
    // or inactive, the centre line stands in and the downhill and step limits below are skipped.
    pBefore = nullptr;
    if (lastSpawnedPlatform && lastSpawnedPlatform->gameObject()->activeInHierarchy())
        if (Platform* prev = lastSpawnedPlatform->lastSpawnPlatform.get())
            if (prev->gameObject()->activeInHierarchy()) pBefore = prev;

    const float x0 = pBefore ? pBefore->myPos.x : 0;
    posXBefore = x0;
    // Going downhill: short steps, turned back before the edges.
    if (pBefore && int(positionY) != 0 && int(pBefore->myPos.y) > int(positionY)) {
        // Heights are compared as whole numbers, so a drop from 3.9 to 3.2 is not downhill. From
        // x0 = -2.5 a step of 2.5 left lands on -5, past -4, and is redrawn to the right.
        posMax = D() >= 50 ? x0 + U(2, 3) : x0 - U(2, 3);
        if (posMax <= -4) posMax = x0 + U(2, 3);
        if (posMax >= 4) posMax = x0 - U(2, 3);
    }

    // The permitted step starts at 3 and grows by 1 about every 17 platforms: n = 25 gives 4.5,
    // and the cap of 6.5 is met near n = 58.
    maxMove = currentMaxMove = std::min(float(n) / minCountMaxMove + 3, maxMoveMax);
    if (pBefore && std::fabs(posMax - x0) > maxMove)
        posMax = x0 < 0 ? x0 + U(1, maxMove) : x0 - U(1, maxMove);
    return posMax;
}

float FormulaHelper::GetPositionYMove(int n, float y) {
    // The higher y is, the likelier a descent: about one in four at y = 5, none at or below 0, and
    // certain above 20.
    const float u = U(0, 20);
    const bool down = u < y;
    float a = 0;
    // Heights stay flat through n = 40, then the ramp fills: at n = 90 a climb has a = 50 / 125 =
    // 0.4, a descent 50 / 500 = 0.1.
    if (n >= temporisationPlatformUpAndDown)
        a = float(n - temporisationPlatformUpAndDown) /
            float(down ? minCountPlatformDown : minCountPlatformUp);
    a = std::min(a, 1.0f);
    rand = D();
    float lo = 0.5f, hi = 1;
    if (rand <= 4)
        lo = 3, hi = 4;
    else if (rand <= 14)
        lo = 2, hi = 3;
    else if (rand <= 29)
        lo = 1, hi = 3;
    else if (rand <= 69)
        lo = 0.5f, hi = 1.5f;
    _positionYMove = a * U(lo, hi);
    return down ? -_positionYMove : _positionYMove;
}

// --- bounce duration -------------------------------------------------------------------

void FormulaHelper::TweenBounceSpeed() {
    if (GlobalVariable::isRaceMode()) return;
    const float fastest = GlobalVariable::maxSpeedBounceInSeconds();
    Speed() = GlobalVariable::defaultSpeedBounceInSeconds;
    tweenerSpeedBounce =
        rt::DOFloat(this, &Speed(), fastest, GlobalVariable::bounceSpeedDecreaseTime())
            .SetEase(rt::Ease::Linear)
            .OnComplete([fastest] { Speed() = fastest; });
}

void FormulaHelper::UpgradeSpeedBounceWithContinue() {
    if (GlobalVariable::isRaceMode()) return;
    // Pausing comes first, or both tweens would write the same float. The ball drops back to the
    // default pace, returns over 20 seconds to the saved value, and then the main tween resumes.
    tweenerSpeedBounce.Pause();
    speedRestart_ = Speed();
    Speed() = GlobalVariable::defaultSpeedBounceInSeconds;
    rt::DOFloat(this, &Speed(), speedRestart_, 20).SetEase(rt::Ease::Linear).OnComplete([this] {
        tweenerSpeedBounce.Play();
    });
}

void FormulaHelper::TweenBounceSpeed_RaceMode() {
    tweenerSpeedBounce.Kill();
    const float fastest = GlobalVariable::maxSpeedBounceInSeconds();
    Speed() = fastest;
    if (cameraFieldOfView) {
        rt::DOKill(cameraOwner);
        rt::DOKill(cameraFieldOfView);
        // The burst's sudden zoom out, which reduced motion leaves out.
        if (!Accessibility::ReducedMotion())
            rt::DOFieldOfView(cameraOwner, cameraFieldOfView, 100, 0.3f).SetEase(rt::Ease::OutBack);
        rt::DOFieldOfView(cameraOwner, cameraFieldOfView, 70, 2)
            .SetDelay(0.3f)
            .SetEase(rt::Ease::Linear);
    }
    tweenerSpeedBounce =
        rt::DOFloat(this, &Speed(), GlobalVariable::defaultSpeedBounceInSeconds, 2)
            .SetDelay(0.3f)
            .SetEase(rt::Ease::Linear)
            .OnComplete([] { Speed() = GlobalVariable::defaultSpeedBounceInSeconds; });
}

// --- width -----------------------------------------------------------------------------

void FormulaHelper::DOScaleTween() {
    for (auto& t : tweenerScaleAnimPlatform) t.Kill();
    ListenerManager::onGameStart->RemoveListener<&FormulaHelper::DOScaleTween>(this);
    const float duration = GlobalVariable::ratioSpeed() * GlobalVariable::scaleTime *
                           ratioScaleTimeForceLevelModeEndless;
    tweenerScale =
        rt::DOFloat(this, &GlobalVariable::currentScalePlatform, GlobalVariable::minScalePlatform,
                    duration)
            .SetEase(rt::Ease::Linear)
            .OnUpdate([] {
                ListenerManager::onPlatformScale->Invoke(GlobalVariable::currentScalePlatform);
            });
}

void FormulaHelper::IncreaseScale(const RingQueue<Platform*>& listPlatform,
                                  rt::Vec3 playerParentPosition,
                                  const SkinMaterialPtr& plateformMaterial,
                                  const SkinMaterialPtr& jumpEffectMaterial) {
    PlayHaptic(rt::HapticKind::HeavyImpact);
    PlayHaptic(rt::HapticKind::Success);
    DOWorldColorChange(listPlatform, playerParentPosition, plateformMaterial, jumpEffectMaterial);
    // The shrink stops before growth starts, so the two don't set widths against each other.
    tweenerScale.Kill();
    for (auto& t : tweenerScaleAnimPlatform) t.Kill();
    tweenerScaleAnimPlatform.clear();
    int i = 0;
    for (Platform* p : listPlatform) {
        if (!p || !p->gameObject()->activeInHierarchy()) continue;
        DOScaleAnim(p, i, listPlatform.size() == size_t(i) + 1);
        ++i;
    }
}

void FormulaHelper::DOScaleAnim(Platform* p, int i, bool isLast) {
    const float ratio = GlobalVariable::ratioSpeed();
    // Growth starts from the platform's own present width. At ratio 1 the platform with i = 3
    // waits 0.3 seconds, then grows for 0.3 seconds, overshooting slightly before it settles.
    p->growthWidth = p->GetCurrentScalePlatform();
    rt::Tween t = rt::DOFloat(p, &p->growthWidth, GlobalVariable::maxSCalePlatform, ratio * 0.3f)
                      .SetEase(rt::Ease::OutBack)
                      .SetDelay(float(i) * 0.1f * ratio)
                      .OnUpdate([p] { p->SetCubeScale(p->growthWidth); });
    // The reference is tested because the helper may be gone when the growth ends. The width is
    // set to the maximum before DOScaleTween, whose tween starts from that value.
    if (isLast)
        t.OnComplete([self = rt::Ref<FormulaHelper>(this)] {
            if (!self) return;
            GlobalVariable::currentScalePlatform = GlobalVariable::maxSCalePlatform;
            ListenerManager::onPlatformScale->Invoke(GlobalVariable::maxSCalePlatform);
            self->DOScaleTween();
        });
    tweenerScaleAnimPlatform.push_back(t);
}

// --- colour ----------------------------------------------------------------------------

TBColor& FormulaHelper::NextPalette() {
    // The palettes are part of the scene's make-up: none at all is a broken scene.
    if (tbColors.empty()) throw std::out_of_range("FormulaHelper has no palettes");
    // The palette at the front moves to the back and is returned by reference, so its GetColor
    // progress is kept for its next turn.
    std::rotate(tbColors.begin(), tbColors.begin() + 1, tbColors.end());
    return tbColors.back();
}

void FormulaHelper::DOWorldColorChange(const RingQueue<Platform*>& listPlatform,
                                       rt::Vec3 playerParentPosition,
                                       const SkinMaterialPtr& plateformMaterial,
                                       const SkinMaterialPtr& jumpEffectMaterial) {
    const rt::Color co = NextPalette().GetColor();
    int i = 0;
    for (Platform* p : listPlatform) {
        if (!p) continue;
        if (!p->gameObject()->activeInHierarchy()) {
            p->SetMaterial(plateformMaterial);
            continue;
        }
        // With the ball at z = 10, platforms at 8, 12 and 16 get i = 0, 0 and 1, since i grows
        // only after a platform ahead is handled.
        p->DOAnimMaterialColor(co, i, plateformMaterial);
        // Platforms ahead of the ball turn one after the other; those under it or behind, together.
        if (playerParentPosition.z < p->transform()->position().z + 1) ++i;
    }
    if (plateformMaterial) plateformMaterial->color = co;
    if (jumpEffectMaterial) jumpEffectMaterial->color = {co.r, co.g, co.b, alphaPerfectEffect};
}

rt::Color FormulaHelper::InitListColor() {
    for (int k = 0; k < 5; ++k) NextPalette();
    TBColor& g = tbColors.back();  // the fifth one moved
    const rt::Color c = g.GetColor();
    SkinMaterialPtr shared = GameManager::instance && GameManager::instance->plateformMaterial
                                 ? GameManager::instance->plateformMaterial
                                 : sharedPlatformMaterial;
    if (PoolManager::instance && shared)
        for (Platform* p : PoolManager::instance->platforms) {
            if (!p) continue;
            // SetColor follows SetMaterial so that each platform's own draw lands over the shared
            // colour. With three platforms the palette gives c, three platform colours, and a
            // fifth one to the caller.
            shared->color = c;
            p->SetMaterial(shared);
            p->SetColor(g.GetColor());
        }
    return g.GetColor();
}
