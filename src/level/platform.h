#pragma once
// One floating disc of the road. Init decides what it carries (a bonus letter, or at most one
// of growth pickup, perfect target and diamond; a sideways slide; a spike), paced by the
// run-wide credit counters; afterwards it reacts on its own to landings, width and colour
// changes, and hands itself back to the pool once the ball is well past it.
#include <optional>
#include <vector>

#include "core/event_payloads.h"
#include "core/global_variable.h"
#include "level/skin_renderer.h"
#include "level/world_label.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

class Splash;
class ParticleEffectScaleToPick;
class SpritePerfect;

namespace Tobrelle::Shop {
class PlatformShopManager;
}
using Tobrelle::Shop::PlatformShopManager;
class Diamond;
class Spike;
class ChallengeLevel;

// Empty marker of road platforms.
class IPlatform {
  public:
    virtual ~IPlatform() = default;
};

class Platform : public rt::Component, public IPlatform {
  public:
    RT_COMPONENT(Platform)
    Platform() = default;
    Platform(const Platform& o);

    rt::Ref<Splash> splash;
    rt::Ref<Platform> lastSpawnPlatform;
    rt::Ref<Platform> racePlatformLinked;
    // Laid beside the main road: leaving, it makes no new platform.
    bool onSideRoad = false;
    rt::Ref<rt::SceneObject> flag;
    bool challengeIsNull = true;
    rt::Vec3 myPos{};
    rt::Ref<rt::SceneObject> particleEffectScaleToPick;
    rt::Ref<ParticleEffectScaleToPick> m_ParticleEffectScaleToPick;
    rt::Ref<SpritePerfect> spritePerfect;
    rt::Ref<rt::SceneObject> spritePerfectEffect;
    rt::Ref<WorldLabel> bonus;
    rt::Ref<rt::SceneObject> jumpEffect;
    rt::Ref<rt::SceneObject> cube;
    rt::Ref<PlatformShopManager> platformShopManager;
    rt::Ref<Diamond> diamond;
    rt::Ref<rt::Collider> diamondCollider;
    rt::Ref<Spike> spike;
    bool diamondWasActivated = false;
    rt::Vec3 defaultScale{1, 1, 1};
    bool listenersInitialised = false;
    bool activateParticleScale = false;
    bool activateDiamond = false;
    bool activateSpritePerfect = false;
    bool movePlatform = false;
    bool condPlatMove = false;
    bool activateSpkike = false;
    rt::Vec3 defaultEffectScale{1, 1, 1};
    int perfectCount = 1;

    // The slide the last Init started (for the road log and tests): amplitude 0 when none.
    float moveAmplitude = 0;
    float movePeriod = 0;
    float moveEndX = 0;
    bool showsFlag = false;
    // The width a growth tween drives this disc to.
    float growthWidth = 0;

    // Where the ball is, for the despawn test; the run controller points it at the ball.
    // Without one, the position the move notice carries stands in.
    static inline rt::Ref<rt::SceneObject> player;

    // The run-wide credit counters, kept in GlobalVariable.
    static int& platformCount() { return GlobalVariable::platformCount; }
    static int& scaleParticleCount() { return GlobalVariable::scaleParticleCount; }
    static int& spritePerfectCount() { return GlobalVariable::spritePerfectCount; }
    static int& diamondCount() { return GlobalVariable::diamondCount; }
    static int& lastNumberPlatformMoving() { return GlobalVariable::lastNumberPlatformMoving; }
    static int& notMovingPlatformCount() { return GlobalVariable::notMovingPlatformCount; }
    static int& spikeCount() { return GlobalVariable::spikeCount; }

    static const ChallengeLevel* challengeLevel();
    static bool canShowDiamond();
    static bool canShowPerfectSprite();
    SkinRenderer* m_renderer_cylinder() const;

    void Init();
    void ActivateFlag();
    void ClearFeatures();
    virtual void InitListeners();
    void OnPlayerBounce(rt::Vec3 bouncePosition, bool justDoJumpEffect);
    void DOPerfectEffect();
    void SetMaterial(const SkinMaterialPtr& material);
    void SetColor(rt::Color color);
    SkinMaterial* GetMaterial() const;
    void DOAnimMaterialColor(rt::Color color, int i, const SkinMaterialPtr& platformMaterial);
    float GetCurrentScalePlatform() const;
    void SetCubeScale(float x);
    void DODestroy();
    void DisableAllEffects();
    void DOAnimMove(float moveAmplitude, float moveTime);

    // Listeners
    void DoCheckVisibility(rt::Vec3 playerPosition);
    void DOScale(float x) { SetCubeScale(x); }
    void OnPerfectCount(int count) { perfectCount = count + 1; }
    void OnSelectChallenge(ChallengeLevel* level);
    void OnSceneLoaded();
    void OnContinueSuccess() { HideSpike(); }
    void OnCollectBonus();
    void SetCubeScaleFEVER(float x);
    void OnFeverModeStart();
    void OnFeverModeEnd();

    bool spikeShowing() const;
    bool diamondShowing() const;
    bool targetShowing() const;
    bool pickupShowing() const;
    bool letterShowing() const;

    void OnCloned(const rt::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shrinks the disc's picture (and what it carries) about its centre; 1 is full size.
    void SetLookScale(float scale);
    // The same about `pivot`, the disc's world position as the caller already has it.
    void SetLookScale(float scale, rt::Vec3 pivot);

  public:
    // Finds the disc's renderers once; the pool calls it when it makes the platform, so
    // play never searches or allocates for them.
    void GatherLooks();

  private:
    // On the move notices while on the road: put-away discs cannot be passed.
    void HearMoves(bool on);
    bool hearsMoves_ = false;
    SkinMaterial* OwnDiscMaterial(SkinRenderer* r);
    // Every mesh under the disc, gathered on first use (a copy gathers its own).
    std::vector<rt::Ref<SkinRenderer>> looks_;
    bool looksGathered_ = false;
    // The scale and pivot last written to every look.
    struct LookWritten {
        float scale;
        rt::Vec3 pivot;
    };
    std::optional<LookWritten> lookWritten_;
    SkinMaterialPtr ownDiscMaterial_;
    void Reset();
    void HideSpike();
    void HideFeatures();  // jump effect, diamond, target effect, target, growth pickup
    void ClearDecisions();
    void DOAnimBounce();
    bool InitBonusLetter(int n);
    void InitGrowthPickup(int n, bool challenge);
    void InitPerfectTarget(int n, bool challenge, bool race);
    void InitRacePairing();
    void InitDiamond(int n, bool challenge);
    void InitSlide(int n, bool challenge);
    void InitSpike(int n, bool challenge);
    static void Show(const rt::Ref<rt::SceneObject>& o, bool on);

    rt::Tween materialTween_;
};
