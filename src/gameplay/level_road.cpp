/*
 * Answers the run controller's requests about the road by passing them to the platform it names or
 * to the FormulaHelper of the current GameManager. The helper is looked up afresh on each call, so
 * nothing here goes stale when the manager changes. With no manager or helper, numeric formulas
 * give 0 and the speed and width calls do nothing. RoadContent::Current decides whether this
 * content or the bare road is asked at all.
 */
#include "gameplay/level_road.h"

#include "core/global_variable.h"
#include "core/saved_state.h"
#include "gameplay/bare_road.h"
#include "gameplay/game_manager.h"
#include "level/formula_helper.h"
#include "level/pickups.h"
#include "level/platform.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/shortcuts.h"

// An explicitly set content wins; otherwise the presence of a FormulaHelper picks the level road.
// The choice is made per call, so the answer can change once the helper appears.
RoadContent& RoadContent::Current() {
    if (current) return *current;
    GameManager* gm = GameManager::instance;
    if (gm && gm->formulaHelper) return LevelRoad::Instance();
    return BareRoad::Instance();
}

LevelRoad& LevelRoad::Instance() {
    static LevelRoad road;
    return road;
}

FormulaHelper* LevelRoad::Formulas() {
    GameManager* gm = GameManager::instance;
    return gm ? gm->formulaHelper.get() : nullptr;
}

float LevelRoad::GetPosXmax(Platform* p, float positionY, int platformCount) {
    FormulaHelper* f = Formulas();
    return f ? f->GetPosXmax(nullptr, p, positionY, platformCount) : 0;
}
float LevelRoad::GetPositionYMove(int platformCount, float positionY) {
    FormulaHelper* f = Formulas();
    return f ? f->GetPositionYMove(platformCount, positionY) : 0;
}
void LevelRoad::Init(Platform* p) {
    p->Init();
}
void LevelRoad::ActivateFlag(Platform* p) {
    p->ActivateFlag();
}
bool LevelRoad::HasActiveFlag(Platform* p) {
    return p->flag && p->flag->activeSelf();
}
// Returned by reference so that the caller can write the count. Without a helper the writes land
// in spare_, so fetch it again rather than keep the reference while the manager may change.
int& LevelRoad::spawnPlatformCount() {
    FormulaHelper* f = Formulas();
    return f ? f->spawnPlatformCount : spare_;
}

// Asking is also acting: DOOnTriggerEnter performs the touch, and its true result means the run
// ends. Call it once per touch.
TouchOutcome LevelRoad::Touch(rt::SceneObject* touched) {
    ICollision* c = touched ? touched->GetComponent<ICollision>() : nullptr;
    if (!c) return TouchOutcome::NotTouchable;
    return c->DOOnTriggerEnter() ? TouchOutcome::Lethal : TouchOutcome::Harmless;
}

bool LevelRoad::PerfectTargetHit(rt::SceneObject* target, rt::Vec3 point) {
    SpriteScaleCollider* c = target ? target->GetComponent<SpriteScaleCollider>() : nullptr;
    if (!c) return false;
    c->DOAction(point);
    return true;
}

rt::SceneObject* LevelRoad::ActiveSpike(Platform* p) {
    // The whole parent chain counts here, while HasActiveFlag looks at the flag's own switch.
    return p->spike && p->spike->gameObject()->activeInHierarchy() ? p->spike->gameObject()
                                                                   : nullptr;
}
void LevelRoad::TouchSpike(Platform* p) {
    if (p->spike) p->spike->DOOnTriggerEnter();
}
void LevelRoad::Landed(Platform* p, rt::Vec3 point) {
    p->OnPlayerBounce(point, false);
    p->DOPerfectEffect();
}

void LevelRoad::RemoveSpike(Platform* p) {
    // Cleared even when the platform has no spike object. Both kinds of tween are stopped before
    // hiding, so none goes on moving a removed spike.
    p->activateSpkike = false;
    if (Spike* s = p->spike.get()) {
        s->tweener.Kill();
        rt::DOKill(s->transform());
        s->gameObject()->SetActive(false);
        if (s->m_collider) s->m_collider->SetEnabled(false);
    }
}
void LevelRoad::RemoveGrowth(Platform* p) {
    if (rt::SceneObject* g = p->particleEffectScaleToPick.get()) g->SetActive(false);
}
void LevelRoad::CenterPerfectTarget(Platform* p) {
    if (SpritePerfect* s = p->spritePerfect.get()) {
        rt::Vec3 l = s->transform()->localPosition();
        s->transform()->SetLocalPosition({0, l.y, l.z});
    }
}
void LevelRoad::DisableAllEffects(Platform* p) {
    p->DisableAllEffects();
}

void LevelRoad::TweenBounceSpeed() {
    if (FormulaHelper* f = Formulas()) f->TweenBounceSpeed();
}
void LevelRoad::TweenBounceSpeed_RaceMode() {
    if (FormulaHelper* f = Formulas()) f->TweenBounceSpeed_RaceMode();
}
void LevelRoad::UpgradeSpeedBounceWithContinue() {
    if (FormulaHelper* f = Formulas()) f->UpgradeSpeedBounceWithContinue();
}
void LevelRoad::IncreaseScale(rt::Vec3 bodyPosition) {
    GameManager* gm = GameManager::instance;
    if (FormulaHelper* f = Formulas())
        f->IncreaseScale(GlobalVariable::listPlatform, bodyPosition, gm->plateformMaterial,
                         gm->jumpEffectMaterial);
}
void LevelRoad::CountPlay() {
    // The saturating sum stays at the top of the range instead of wrapping.
    FormulaHelper::numberOfPlay(SaturatingAdd(FormulaHelper::numberOfPlay(), 1));
}

// An empty result is kept apart from 0, which is a real position in the middle of the road.
std::optional<float> LevelRoad::PerfectTargetX(Platform* p) {
    if (!p->targetShowing() || !p->spritePerfect) return std::nullopt;
    return p->spritePerfect->transform()->position().x;
}
std::optional<float> LevelRoad::LetterX(Platform* p) {
    for (Platform* q : {p, p->racePlatformLinked.get()})
        if (q && q->letterShowing()) return q->bonus->transform()->position().x;
    return std::nullopt;
}
std::optional<float> LevelRoad::SpikeX(Platform* p) {
    if (!p->spikeShowing() || !p->spike) return std::nullopt;
    return p->spike->transform()->position().x;
}
float LevelRoad::TopRadius(Platform* p) {
    // The scale is taken as the disc's width: a scale of 3 gives a radius of 1.5.
    return 0.5f * p->GetCurrentScalePlatform();
}
