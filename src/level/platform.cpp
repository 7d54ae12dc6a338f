#include "level/platform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "challenges/challenge.h"
#include "core/debug.h"
#include "core/listener_manager.h"
#include "core/tb_utils.h"
#include "core/util.h"
#include "economy/platform_shop_manager.h"
#include "gameplay/passed_discs.h"
#include "level/formula_helper.h"
#include "level/haptic.h"
#include "level/pickups.h"
#include "level/pool_manager.h"
#include "level/pool_manager_elements.h"
#include "level/splash.h"
#include "level/world_label.h"
#include "platform/runtime/time.h"
#include "platform/tween/shortcuts.h"
#include "scoring/bonus_manager.h"

namespace {
float U(float a, float b) {
    return Util::GetRandomNumber(a, b);
}
int R(int a, int b) {
    return Util::GetRandomInt(a, b);
}
int D() {
    return TBUtils::GetRandom100();
}
// A missing object counts as inactive, so callers need no null check of their own.
bool Active(const rt::Ref<rt::SceneObject>& o) {
    return o && o->activeSelf();
}
}  // namespace

// Template settings copy; run state does not.
Platform::Platform(const Platform& o)
    : rt::Component(o),
      splash(o.splash),
      flag(o.flag),
      particleEffectScaleToPick(o.particleEffectScaleToPick),
      m_ParticleEffectScaleToPick(o.m_ParticleEffectScaleToPick),
      spritePerfect(o.spritePerfect),
      spritePerfectEffect(o.spritePerfectEffect),
      bonus(o.bonus),
      jumpEffect(o.jumpEffect),
      cube(o.cube),
      platformShopManager(o.platformShopManager),
      diamond(o.diamond),
      diamondCollider(o.diamondCollider),
      spike(o.spike),
      defaultScale(o.defaultScale),
      defaultEffectScale(o.defaultEffectScale) {}

// The copied references still point at the template's parts; remapping turns them to the clone's.
// A new reference field has to be added both to the copy constructor and here, or clones would
// drive the template's object.
void Platform::OnCloned(const rt::CloneMap& map) {
    map.Remap(splash);
    map.Remap(flag);
    map.Remap(particleEffectScaleToPick);
    map.Remap(m_ParticleEffectScaleToPick);
    map.Remap(spritePerfect);
    map.Remap(spritePerfectEffect);
    map.Remap(bonus);
    map.Remap(jumpEffect);
    map.Remap(cube);
    map.Remap(platformShopManager);
    map.Remap(diamond);
    map.Remap(diamondCollider);
    map.Remap(spike);
}

// --- questions -------------------------------------------------------------------------

const ChallengeLevel* Platform::challengeLevel() {
    return Challenge::instance ? Challenge::instance->m_currentChallengeLevel.get() : nullptr;
}

// Asking also stores the answer in the current Challenge, so this is not a pure query. With no
// level, or a level whose target is -1, diamonds are allowed.
bool Platform::canShowDiamond() {
    const ChallengeLevel* l = challengeLevel();
    const bool can = !l || l->targetNumberOfPlatforms == -1 ||
                     l->challengeType == CHALLENGE_TYPE::DONT_MISS_ANY_DIAMONDS ||
                     l->challengeType == CHALLENGE_TYPE::MISS_ALL_DIAMONDS ||
                     l->challengeType == CHALLENGE_TYPE::NONE;
    if (Challenge::instance) Challenge::instance->m_canShowDiamond = can;
    return can;
}

// Same pattern as canShowDiamond, with the answer stored in m_canShowPerfectSprite; the two
// NO_PERFECT and ONLY_PERFECT types need targets on the road to mean anything.
bool Platform::canShowPerfectSprite() {
    const ChallengeLevel* l = challengeLevel();
    const bool can = !l || l->targetNumberOfPlatforms == -1 ||
                     l->challengeType == CHALLENGE_TYPE::NO_PERFECT ||
                     l->challengeType == CHALLENGE_TYPE::ONLY_PERFECT ||
                     l->challengeType == CHALLENGE_TYPE::NONE;
    if (Challenge::instance) Challenge::instance->m_canShowPerfectSprite = can;
    return can;
}

// Null when there is no shop manager, so each caller tests the result before using it.
SkinRenderer* Platform::m_renderer_cylinder() const {
    return platformShopManager ? platformShopManager->GetRendererCylinder() : nullptr;
}

// These queries read the object's own active flag and not its parents', so a feature can count as
// showing while the disc itself is switched off.
bool Platform::spikeShowing() const {
    return spike && spike->gameObject()->activeSelf();
}
bool Platform::diamondShowing() const {
    return diamond && diamond->gameObject()->activeSelf();
}
bool Platform::targetShowing() const {
    return spritePerfect && spritePerfect->gameObject()->activeSelf();
}
bool Platform::pickupShowing() const {
    return Active(particleEffectScaleToPick);
}
bool Platform::letterShowing() const {
    return bonus && bonus->gameObject()->activeSelf();
}

void Platform::Show(const rt::Ref<rt::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// --- lifecycle -------------------------------------------------------------------------

void Platform::Awake() {
    // The spike tints a material of its own; make it now rather than when first shown.
    if (spike && spike->m_meshRenderer) spike->OwnMaterial();
    Reset();
}

// Brings the disc back to an unplaced state at the origin. The jump effect goes to zero scale
// because DOPerfectEffect grows it from its current scale and yoyos back to that.
void Platform::Reset() {
    if (jumpEffect) {
        jumpEffect->transform().SetLocalScale(rt::Vec3::Zero());
        jumpEffect->SetActive(false);
    }
    HideFeatures();
    HideSpike();
    ClearDecisions();
    transform()->SetPosition(rt::Vec3::Zero());
}

void Platform::OnEnable() {
    HideSpike();
    HearMoves(true);
}

void Platform::OnDisable() {
    HearMoves(false);
    DisableAllEffects();
    transform()->SetLocalScale(rt::Vec3::One());
    Reset();
}

void Platform::OnDestroy() {
    if (!listenersInitialised) return;
    using LM = ListenerManager;
    HearMoves(false);
    LM::onPlatformScale->RemoveListener<&Platform::DOScale>(this);
    LM::onAddPoint->RemoveListener<&Platform::OnPerfectCount>(this);
    LM::onSelectChallenge->RemoveListener<&Platform::OnSelectChallenge>(this);
    LM::onSceneLoaded->RemoveListener<&Platform::OnSceneLoaded>(this);
    LM::onAnimFadeInEnd->RemoveListener<&Platform::OnSceneLoaded>(this);
    LM::onContinueSuccess->RemoveListener<&Platform::OnContinueSuccess>(this);
    LM::onCollectBonus->RemoveListener<&Platform::OnCollectBonus>(this);
    LM::onFeverCountdown->RemoveListener<&Platform::SetCubeScaleFEVER>(this);
    LM::onFeverModeStart->RemoveListener<&Platform::OnFeverModeStart>(this);
    LM::onFeverModeEnd->RemoveListener<&Platform::OnFeverModeEnd>(this);
}

void Platform::InitListeners() {
    if (listenersInitialised) return;
    listenersInitialised = true;
    using LM = ListenerManager;
    HearMoves(isActiveAndEnabled());
    LM::onPlatformScale->AddListener<&Platform::DOScale>(this);
    LM::onAddPoint->AddListener<&Platform::OnPerfectCount>(this);
    LM::onSelectChallenge->AddListener<&Platform::OnSelectChallenge>(this);
    LM::onSceneLoaded->AddListener<&Platform::OnSceneLoaded>(this);
    LM::onAnimFadeInEnd->AddListener<&Platform::OnSceneLoaded>(this);
    LM::onContinueSuccess->AddListener<&Platform::OnContinueSuccess>(this);
    LM::onCollectBonus->AddListener<&Platform::OnCollectBonus>(this);
    LM::onFeverCountdown->AddListener<&Platform::SetCubeScaleFEVER>(this);
    LM::onFeverModeStart->AddListener<&Platform::OnFeverModeStart>(this);
    LM::onFeverModeEnd->AddListener<&Platform::OnFeverModeEnd>(this);
}

// Joining in laying order keeps the notices in road order.
void Platform::HearMoves(bool on) {
    if (!listenersInitialised || on == hearsMoves_) return;
    hearsMoves_ = on;
    if (on)
        ListenerManager::onPlayerMove->AddListener<&Platform::DoCheckVisibility>(this);
    else
        ListenerManager::onPlayerMove->RemoveListener<&Platform::DoCheckVisibility>(this);
}

// The collider goes off together with the object because OnPlayerBounce looks at the collider's
// enabled state, not at the object, to decide whether a spike was hit.
void Platform::HideSpike() {
    if (!spike) return;
    if (spike->spikeContainer) rt::DOKill(&spike->spikeContainer->transform());
    spike->gameObject()->SetActive(false);
    if (spike->m_collider) spike->m_collider->SetEnabled(false);
}

void Platform::HideFeatures() {
    Show(jumpEffect, false);
    if (diamond) diamond->gameObject()->SetActive(false);
    Show(spritePerfectEffect, false);
    if (spritePerfect) spritePerfect->gameObject()->SetActive(false);
    Show(particleEffectScaleToPick, false);
}

// Clears only this disc's choices. The spacing counters stay as they are, since they carry the
// rhythm from one disc to the next.
void Platform::ClearDecisions() {
    activateParticleScale = activateDiamond = activateSpritePerfect = false;
    movePlatform = condPlatMove = activateSpkike = false;
    moveAmplitude = movePeriod = moveEndX = 0;
}

void Platform::DisableAllEffects() {
    if (SkinRenderer* r = m_renderer_cylinder()) rt::DOKill(r);
    materialTween_.Kill();
    // Stops both the sideways slide and the landing dip, which are tweens on this same transform.
    rt::DOKill(transform());
    HideSpike();
    HideFeatures();
    diamondWasActivated = false;
}

// --- Init ------------------------------------------------------------------------------

void Platform::Init() {
    SetLookScale(1);  // a pooled disc comes back at full size
    const int n = platformCount();
    const bool challenge = !challengeIsNull;
    const bool race = GlobalVariable::isRaceMode();

    if (splash) splash->gameObject()->SetActive(false);
    Show(flag, false);
    showsFlag = false;
    // Listeners run before ClearFeatures, so a listener that moves the disc still has its position
    // recorded in myPos, while features it switched on are hidden again.
    ListenerManager::onSpawnPlatform->Invoke(this);
    if (spike && spike->spikeContainer) rt::DOKill(&spike->spikeContainer->transform());
    ClearFeatures();

    if (GlobalVariable::isFeverMode)
        OnFeverModeStart();
    else
        OnFeverModeEnd();

    // A letter disc skips the remaining steps, so none of the spacing counters below advance for
    // it.
    if (!race && InitBonusLetter(n)) return;
    // The growth pickup has first claim, then target, diamond, slide and spike. Outside crazy
    // levels each step stands back when an earlier one has set its flag.
    InitGrowthPickup(n, challenge);
    InitPerfectTarget(n, challenge, race);
    if (race) InitRacePairing();
    InitDiamond(n, challenge);
    InitSlide(n, challenge);
    InitSpike(n, challenge);
}

// True when the platform carries the letter and nothing else.
bool Platform::InitBonusLetter(int n) {
    BonusManager* bm = BonusManager::instance;
    if (!bm) return false;
    auto showLetter = [&](const std::string& text) {
        if (bonus) {
            bonus->text = text;
            bonus->gameObject()->SetActive(true);
        }
        if (diamond) diamond->gameObject()->SetActive(false);
        bm->alreadyShow = true;
    };
    // Normally the letter waits for one exact disc number. Under FORCE_FEVER the position is a
    // countdown instead, reduced by one per disc from number 11 on while fever is off: a value of
    // 15 passes 15 discs and the sixteenth shows the letter.
    if (!Debug::FORCE_FEVER) {
        if (bm->canShow && bm->platformPositiontoShow == n && !bm->alreadyShow) {
            showLetter(bm->letterToShow);
            return true;
        }
        return false;
    }
    if (GlobalVariable::isFeverMode) return false;
    if (n >= 11 && bm->canShow) {
        if (bm->platformPositiontoShow > 0) {
            --bm->platformPositiontoShow;
        } else if (!bm->alreadyShow) {
            showLetter(bm->GetletterToShow());
            return true;
        }
    }
    return false;
}

void Platform::InitGrowthPickup(int n, bool challenge) {
    const int t = challenge ? 10 : 20;
    int& count = scaleParticleCount();
    // Two draws must both pass. The second keeps any disc with a count below 15 from getting a
    // pickup, and the first stops mattering once the count is above 20.
    activateParticleScale = n > t && U(0, 20) < float(count) && count >= R(15, 35);
    // Without a challenge, disc 20 is guaranteed a pickup; it is also the earliest possible one,
    // as the draw above needs n over 20.
    if (!challenge && n == 20) activateParticleScale = true;
    count = activateParticleScale ? 0 : count + 1;
    Show(particleEffectScaleToPick, activateParticleScale);
}

void Platform::InitPerfectTarget(int n, bool challenge, bool race) {
    int& count = spritePerfectCount();
    // When the growth pickup took this disc the flag stays false from ClearFeatures, and the count
    // below still rises, which makes a target likelier on the following discs.
    if (!activateParticleScale) {
        if (!challenge)
            activateSpritePerfect = n > (race ? 3 : 20) && U(0, 5) < float(count);
        else
            activateSpritePerfect = n >= 4 && D() < 30;
    }
    if (!canShowPerfectSprite()) activateSpritePerfect = false;
    if (activateSpritePerfect) {
        // The usual deduction of 10 forces a gap, the rare deduction of 1 allows a run. From a
        // count of 6, minus 10 gives -4, and the next five discs fail the draw because the count
        // is not yet above zero; minus 1 gives 5, so another target can follow at once.
        if (race)
            count = 0;
        else
            count -= D() > 79 ? 1 : 10;
    } else {
        count += 1;
    }
    if (spritePerfect) spritePerfect->gameObject()->SetActive(activateSpritePerfect);
}

// A road platform and its side platform never both show a target.
void Platform::InitRacePairing() {
    Platform* linked = racePlatformLinked.get();
    // Needs the result of InitPerfectTarget. If either disc shows a target, one draw decides which
    // of the two keeps it, even when only one had it before.
    if (!linked || (!targetShowing() && !linked->targetShowing())) return;
    const bool linkedGetsIt = D() > 49;
    if (spritePerfect) spritePerfect->gameObject()->SetActive(!linkedGetsIt);
    if (linked->spritePerfect) linked->spritePerfect->gameObject()->SetActive(linkedGetsIt);
}

void Platform::InitDiamond(int n, bool challenge) {
    int& count = diamondCount();
    // The chance grows with the count: above 10 the draw cannot fail. A granted diamond takes 10
    // off, so a count of 12 falls to 2, and the floor of zero means there is no enforced gap as
    // there is for targets.
    if (!activateParticleScale && !activateSpritePerfect)
        activateDiamond = n > (challenge ? 2 : 20) && U(0, 10) < float(count);
    if (!canShowDiamond()) activateDiamond = false;
    if (activateDiamond) {
        // The collider may still be off from an earlier pass, as DoCheckVisibility disables it
        // when a diamond is missed.
        if (diamondCollider) diamondCollider->SetEnabled(true);
        if (diamond) diamond->gameObject()->SetActive(true);
        diamondWasActivated = true;
        count = std::max(0, count - 10);
    } else {
        if (diamond) diamond->gameObject()->SetActive(false);
        diamondWasActivated = false;
        count += 1;
    }
}

void Platform::InitSlide(int n, bool challenge) {
    // Challenges reach each difficulty step at a tenth of the disc number. Disc 120 of a normal
    // run and disc 12 of a challenge both get range 50; a smaller range makes a slide likelier for
    // the same count.
    const int c = challenge ? 10 : 1;
    float range = 70;
    if (n > 65 / c) range = 60;
    if (n > 100 / c) range = 50;
    if (n > 150 / c) range = 40;
    if (n > 200 / c) range = 30;
    if (n > 250 / c) range = 20;

    int& still = notMovingPlatformCount();
    bool wish = n > (challenge ? 3 : 50) && U(0, range) < float(still);

    const ChallengeLevel* level = challengeLevel();
    const bool crazy = challenge && level && level->gameType == GAME_TYPE::CRAZY_PLATFORM;
    const int last = lastNumberPlatformMoving();
    // Discs right after a slider stand still, and the enforced gap shrinks with distance. In a
    // normal run with the last slider at 80, disc 84 is held back because 84 is under 100, but
    // disc 85 is free because the five-disc rule ends at 75.
    bool coolDown = last == n || last + 1 == n || (last + 2 == n && n < 300 / c) ||
                    (last + 3 == n && n < 200 / c);
    if (!crazy)
        coolDown = coolDown || (last + 4 == n && n < 100 / c) || (last + 5 == n && n < 75 / c);
    if (coolDown) {
        condPlatMove = true;
        // Held-back discs raise the count by a few extra, on top of the one added below, so a
        // slide becomes likely soon after the cool-down ends.
        still += R(1, 6);
        wish = false;
    }

    // Crazy levels slide on this draw alone: the cool-down and the other features do not stop it,
    // so a sliding disc may carry a diamond or target there.
    if (crazy)
        movePlatform = n > 4 && D() < 30;
    else
        movePlatform = wish && !activateDiamond && !activateParticleScale && !activateSpritePerfect;

    if (!movePlatform) {
        still += 1;
        return;
    }
    rt::Vec3 p = transform()->position();
    transform()->SetPosition({p.x - 3, p.y, p.z});
    // Wider slides are rarer and get more time. A pick of 25 gives amplitude 2 over 1.25 seconds;
    // picks of 60 and up keep the default 1 over 0.75.
    const float pick = U(0, 100);
    float amplitude = 1, period = 0.75f;
    if (pick < 10)
        amplitude = 2.5f, period = 1.5f;
    else if (pick < 30)
        amplitude = 2, period = 1.25f;
    else if (pick < 60)
        amplitude = 1.5f, period = 1;
    DOAnimMove(amplitude, period);
    // This can push the count below zero, and no draw succeeds until it has climbed back above: 20
    // minus 30 leaves -10.
    still -= int(U(25, 35));
    lastNumberPlatformMoving() = n;
}

void Platform::DOAnimMove(float amplitude, float moveTime) {
    const int n = platformCount();
    const float s = D() < 50 ? 1.0f : -1.0f;
    rt::Ease ease = rt::Ease::InOutQuart;
    if (n > (challengeIsNull ? 100 : 0)) {
        const int d = D();
        ease = d < 30 ? rt::Ease::InOutQuad : (d < 60 ? rt::Ease::InOutExpo : rt::Ease::InOutQuart);
    }
    Platform* before = lastSpawnPlatform.get();
    if (!before || !before->gameObject()->activeInHierarchy()) return;
    float end = myPos.x + s * amplitude;
    const float prev = before->myPos.x;
    // A sliding disc never ends farther sideways from the one before than a placement may.
    constexpr float kMax = FormulaHelper::maxMoveMax;
    if (prev - end > kMax) end = prev - kMax;
    if (prev - end < -kMax) end = prev + kMax;
    rt::Vec3 p = transform()->position();
    transform()->SetPosition({myPos.x - s * amplitude, p.y, p.z});
    moveAmplitude = amplitude;
    movePeriod = moveTime;
    moveEndX = end;
    rt::DOMoveX(transform(), end, moveTime)
        .SetLoops(-1, rt::LoopType::Yoyo)
        .SetEase(ease)
        .SetDelay(U(0, 2));
}

void Platform::InitSpike(int n, bool challenge) {
    int& count = spikeCount();
    bool eligible = !movePlatform && !activateDiamond && !activateParticleScale &&
                    !activateSpritePerfect && count < 1;
    const ChallengeLevel* level = challengeLevel();
    // Among challenges, only GET_X_POINT levels may have spikes.
    if (challenge && level && level->challengeType != CHALLENGE_TYPE::GET_X_POINT) eligible = false;
    // The threshold rises with distance and levels off at disc 200: 10 out of 120 at disc 100, 20
    // out of 120 from 200 on.
    activateSpkike = eligible && n >= 31 && U(0, 120) < std::min(20.0f, float(n) / 10.0f);
    if (activateSpkike) {
        if (spike) {
            spike->gameObject()->SetActive(true);
            if (spike->m_collider) spike->m_collider->SetEnabled(true);
        }
        // A count of 1 blocks the next disc, whose own pass through here brings it back to 0, so
        // at least one road disc without a spike lies between two with one.
        count += 1;
        return;
    }
    // A side platform beside the road leaves the spacing to the road itself, so no two road
    // platforms in a row carry a spike even where a side road runs.
    const bool sidePlatform = lastSpawnPlatform.get() == this;
    if (!sidePlatform) count = std::max(0, count - 1);
    HideSpike();
}

// Forgets the last road's decisions and hides every feature, from where it stands now.
void Platform::ClearFeatures() {
    ClearDecisions();
    if (spike) spike->Reset();
    // The slide is centred on this position and the next disc measures its reach from it, so the
    // disc has to be in place before Init is called.
    myPos = transform()->position();
    HideFeatures();
    HideSpike();
    diamondWasActivated = false;
    rt::DOKill(transform());
    if (bonus) bonus->gameObject()->SetActive(false);
}

// ClearFeatures leaves the flag alone, so the disc ends up with the flag and nothing else. Init
// hides the flag, so this must come after it.
void Platform::ActivateFlag() {
    Show(flag, true);
    showsFlag = true;
    ClearFeatures();
}

// --- landing ---------------------------------------------------------------------------

void Platform::OnPlayerBounce(rt::Vec3 bouncePosition, bool justDoJumpEffect) {
    // The outcomes are tested in order and the first match ends the landing: spike, effect only,
    // no target, and last a target that was showing, reported as FAIL outside fever.
    if (splash) splash->DOAnim(bouncePosition);
    if (pickupShowing()) ListenerManager::onPerfectScale->Invoke(false);
    DOAnimBounce();

    if (spike && spike->m_collider && spike->m_collider->enabled()) {
        // Switched off first, so a second bounce on the same disc takes the ordinary path and does
        // not score the spike again.
        spike->m_collider->SetEnabled(false);
        spike->HideMe();
        PlayHaptic(rt::HapticKind::HeavyImpact);
        const rt::Vec3 at = spike->transform()->position();
        ListenerManager::onPerfectSuccess->Invoke(PerfectSuccessType::SUCCESS);
        ListenerManager::onPerfect->Invoke(at);
        if (PoolManager::instance)
            if (auto* confetti = PoolManager::instance->GetExplosionConfettiParticle()) {
                confetti->transform()->SetPosition(at + rt::Vec3{0, 1, 0});
                confetti->gameObject()->SetActive(true);
                confetti->particle.Play();
            }
        return;
    }
    Show(jumpEffect, true);
    if (justDoJumpEffect) {
        ListenerManager::onPerfectSuccess->Invoke(PerfectSuccessType::IDLE);
        return;
    }
    if (!targetShowing()) {
        ListenerManager::onIdleBounce->Invoke(bouncePosition);
        PlayHaptic(rt::HapticKind::LightImpact);
        return;
    }
    if (!GlobalVariable::isFeverMode)
        ListenerManager::onPerfectSuccess->Invoke(PerfectSuccessType::FAIL);
    PlayHaptic(rt::HapticKind::LightImpact);
    DOPerfectEffect();
    ListenerManager::onResetPerfect->Invoke(bouncePosition);
    // The target shrinks away, is hidden, and only then returns to full scale, so that it appears
    // whole when next shown. The object reference is tested before the transform is used, since
    // the transform belongs to that object. In race mode the target stays.
    if (!GlobalVariable::isRaceMode() && spritePerfect) {
        rt::Transform* t = spritePerfect->transform();
        rt::DOScale(t, 0.0f, 0.15f).OnComplete([t, o = rt::Ref<rt::SceneObject>(t->owner())] {
            if (!o) return;
            o->SetActive(false);
            t->SetLocalScale(rt::Vec3::One());
        });
    }
}

void Platform::DOAnimBounce() {
    // InBack first pulls the other way, so the disc lifts slightly before it drops.
    rt::DOMoveY(transform(), transform()->position().y - 10, 1).SetEase(rt::Ease::InBack);
}

void Platform::DOPerfectEffect() {
    if (!jumpEffect) return;
    rt::Transform* t = &jumpEffect->transform();
    rt::DOKill(t);
    // Height follows the square root of the perfect streak, so it grows ever more slowly: 4 gives
    // 2 and 9 gives 3.
    const rt::Vec3 to{defaultEffectScale.x, std::sqrt(float(perfectCount)), defaultEffectScale.z};
    // Two yoyo loops are one way out and one way back, 0.4 seconds in all, after which the effect
    // is hidden.
    rt::DOScale(t, to, 0.2f)
        .SetLoops(2, rt::LoopType::Yoyo)
        .OnComplete([o = rt::Ref<rt::SceneObject>(jumpEffect.get())] {
            if (o) o->SetActive(false);
        });
}

// --- road bookkeeping ------------------------------------------------------------------

void Platform::DoCheckVisibility(rt::Vec3 playerPosition) {
    // A disc put away by its parent still listens: this flag says so without a walk up.
    if (!isActiveAndEnabled()) return;
    rt::Vec3 pos = transform()->position();
    const float z = pos.z;
    // A diamond whose collider is still on when the player is more than 2 units past was missed.
    // Turning the collider off makes sure the miss is reported once and not on each later move.
    if (diamondShowing() && diamondCollider && diamondCollider->enabled() &&
        playerPosition.z > z + 2) {
        diamondCollider->SetEnabled(false);
        ListenerManager::onDiamiond->Invoke(-1, false);
        pos = transform()->position();  // in case a listener moved the disc
    }
    const float playerZ = player ? player->transform().position().z : playerPosition.z;
    SetLookScale(PassedDiscs::LookScale(z, playerZ), pos);
    // Kept last, because putting the disc away disables it and resets its transform.
    if (playerZ > z + 20) DODestroy();
}

void Platform::GatherLooks() {
    // Collected once on first use, so renderers added under the disc later are not scaled. Entries
    // that have become null are skipped when writing.
    if (looksGathered_) return;
    looksGathered_ = true;
    std::vector<SkinRenderer*> found;
    gameObject()->GetComponentsInChildren(found, true);
    for (SkinRenderer* r : found) looks_.emplace_back(r);
}

void Platform::SetLookScale(float scale) {
    SetLookScale(scale, transform()->position());
}

void Platform::SetLookScale(float scale, rt::Vec3 pivot) {
    GatherLooks();
    // Nothing else writes these, so the renderers still hold what was written last: most
    // discs are whole, and ~40 renderers each (every skin's parts) is a lot to rewrite with
    // the same numbers every frame. Compared bit for bit. A whole look is drawn with its
    // plain matrix, the pivot unused, so a whole disc that slides or dips rewrites nothing
    // either: the pivot is written again with the first scale that uses it.
    const LookWritten now{scale, pivot};
    if (lookWritten_ && (std::memcmp(&now, &*lookWritten_, sizeof now) == 0 ||
                         (scale == 1 && lookWritten_->scale == 1)))
        return;
    lookWritten_ = now;
    for (auto& r : looks_)
        if (r) r->drawScale = scale, r->drawPivot = pivot;
}

void Platform::DODestroy() {
    HideSpike();
    if (!Debug::FORCE_FEVER) {
        if (bonus) bonus->gameObject()->SetActive(false);
    } else if (letterShowing()) {
        // A letter still showing here was not collected, so the next one is scheduled. The wait
        // grows with the fever count: 2 gives 25 discs, counted down in InitBonusLetter.
        bonus->gameObject()->SetActive(false);
        if (BonusManager* bm = BonusManager::instance) {
            bm->platformPositiontoShow = 5 * bm->feverCount + 15;
            bm->letterToShow = bm->GetletterToShow();
            bm->canShow = bm->Show();
            bm->alreadyShow = false;
        }
    }
    gameObject()->SetActive(false);
    // Listeners hear of it after the disc has been switched off, so they must not expect its
    // features to be still showing.
    ListenerManager::onDespawPlatform->Invoke(this);
}

void Platform::OnSelectChallenge(ChallengeLevel* level) {
    // A level with target -1 or type NONE counts as no challenge, just like a null level; Init
    // picks its thresholds from this flag.
    challengeIsNull = !level || level->targetNumberOfPlatforms == -1 ||
                      level->challengeType == CHALLENGE_TYPE::NONE;
}

void Platform::OnSceneLoaded() {
    HideSpike();
    gameObject()->SetActive(false);
}

void Platform::OnCollectBonus() {
    BonusManager* bm = BonusManager::instance;
    // All subscribed discs get this event, and only one that shows a letter may advance the bonus
    // manager.
    if (!bm || !letterShowing()) return;
    bonus->text = bm->GetletterToShow();
    bm->platformPositiontoShow = 5 * bm->feverCount + 15;
    bm->letterToShow = bm->GetletterToShow();
    bm->canShow = bm->Show();
}

// --- width -----------------------------------------------------------------------------

float Platform::GetCurrentScalePlatform() const {
    return cube ? cube->transform().localScale().x : 0;
}

void Platform::SetCubeScale(float x) {
    if (GlobalVariable::isFeverMode || !cube) return;
    // Moves a share of the remaining gap per call. A 0.01 second frame covers half of it, and from
    // 0.02 seconds on the cap makes it jump to the target without overshooting.
    const float f = std::min(rt::Time::deltaTime() * 50.0f, 1.0f);
    const rt::Vec3 s = rt::Lerp(cube->transform().localScale(), {x, defaultScale.y, x}, f);
    cube->transform().SetLocalScale(s);
    // The linked disc receives the finished scale, not its own step, so the pair stays equal in
    // width.
    if (Platform* linked = racePlatformLinked.get())
        if (linked->cube) linked->cube->transform().SetLocalScale(s);
}

void Platform::OnFeverModeStart() {
    if (cube) rt::DOScale(&cube->transform(), rt::Vec3{5, defaultScale.y, 5}, 0.3f);
}

void Platform::OnFeverModeEnd() {
    if (spritePerfect) spritePerfect->transform()->SetLocalScale(rt::Vec3::One());
    // Init calls this for each disc placed outside fever, which returns a pooled disc widened by
    // fever to its normal size.
    if (cube) rt::DOScale(&cube->transform(), defaultScale, 0.3f);
}

void Platform::SetCubeScaleFEVER(float x) {
    if (!GlobalVariable::isFeverMode || !cube) return;
    OnFeverModeStart();
    // std::clamp requires its lower bound not to exceed the upper, so maxSCalePlatform has to stay
    // at or below 5.
    const float w = std::clamp(x, GlobalVariable::maxSCalePlatform, 5.0f);
    const float f = std::min(rt::Time::deltaTime() * 0.1f, 1.0f);
    cube->transform().SetLocalScale(
        rt::Lerp(cube->transform().localScale(), {w, defaultScale.y, w}, f));
}

// --- colour ----------------------------------------------------------------------------

void Platform::SetMaterial(const SkinMaterialPtr& material) {
    if (SkinRenderer* r = m_renderer_cylinder()) r->SetSharedMaterial(material);
    if (GlobalVariable::isRaceMode())
        if (Platform* linked = racePlatformLinked.get())
            if (linked != this) linked->SetMaterial(material);
}

void Platform::SetColor(rt::Color color) {
    // Colours a private copy; writing to the shared material would recolour all the discs that use
    // it.
    if (SkinRenderer* r = m_renderer_cylinder()) OwnDiscMaterial(r)->color = color;
}

// The disc's own look, made once per platform and reused: every colour change after the
// first recolours this copy instead of allocating another.
SkinMaterial* Platform::OwnDiscMaterial(SkinRenderer* r) {
    const SkinMaterialPtr& current = r->sharedMaterial();
    // Already on its own copy, so nothing is copied and colours set earlier are kept.
    if (current && current == ownDiscMaterial_) return ownDiscMaterial_.get();
    if (!ownDiscMaterial_) ownDiscMaterial_ = std::make_shared<SkinMaterial>();
    // Copies the whole current look, so after a skin change the private material follows the new
    // skin. The name is set afterwards because this assignment overwrites it.
    if (current) *ownDiscMaterial_ = *current;
    ownDiscMaterial_->name = "Platform (own)";
    r->SetSharedMaterial(ownDiscMaterial_);
    return ownDiscMaterial_.get();
}

SkinMaterial* Platform::GetMaterial() const {
    SkinRenderer* r = m_renderer_cylinder();
    // This may be a material shared with other discs, so writing to it can change them too;
    // SetColor is the way to tint one disc.
    return r ? r->sharedMaterial().get() : nullptr;
}

void Platform::DOAnimMaterialColor(rt::Color color, int i,
                                   const SkinMaterialPtr& platformMaterial) {
    SkinRenderer* r = m_renderer_cylinder();
    if (!r || !r->sharedMaterial()) return;
    // Each disc fades on its own copy, so the staggered change runs down the road.
    OwnDiscMaterial(r);
    Platform* linked = racePlatformLinked.get();
    auto spikeRenderer = [](Platform* p) -> SkinRenderer* {
        return p && p->spike ? p->spike->m_meshRenderer.get() : nullptr;
    };
    if (linked) {
        // The linked disc is given this disc's own material, so the single tween below fades both
        // together.
        if (SkinRenderer* lr = linked->m_renderer_cylinder())
            lr->SetSharedMaterial(r->sharedMaterial());
        if (SkinRenderer* ls = spikeRenderer(linked))
            if (SkinRenderer* mine = spikeRenderer(this))
                ls->SetSharedMaterial(mine->sharedMaterial());
    }
    const float ratio = GlobalVariable::ratioSpeed();
    materialTween_.Kill();
    // The tween holds the material it writes, so a skin change meanwhile cannot free it.
    SkinMaterialPtr target = r->sharedMaterial();
    // Delay and duration both scale with ratio: with i at 5 and ratio 0.8 the fade starts after
    // 0.4 seconds and lasts 0.8.
    materialTween_ = rt::DOColor(this, &target->color, color, ratio)
                         .SetDelay(float(i) * 0.1f * ratio)
                         .OnUpdate([this, keep = target] {
                             if (spikeShowing()) spike->DOColorUpdate();
                         })
                         .OnComplete([this, pm = platformMaterial] {
                             // Once the fade is done the disc goes back to the shared material.
                             // The private copy is kept and refilled by OwnDiscMaterial at the
                             // next colour change.
                             SetMaterial(pm);
                             Platform* l = racePlatformLinked.get();
                             if (!l) return;
                             l->SetMaterial(pm);
                             SkinRenderer* ls = l->spike ? l->spike->m_meshRenderer.get() : nullptr;
                             SkinRenderer* mine = spike ? spike->m_meshRenderer.get() : nullptr;
                             if (ls && mine) ls->SetSharedMaterial(mine->sharedMaterial());
                         });
}
