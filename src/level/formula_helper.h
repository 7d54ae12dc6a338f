#pragma once
// The run's shaping rules: where the next platform stands sideways and in height, how fast the
// ball bounces over the run, how wide the platforms are, and the world colour change.
#include <vector>

#include "core/ring_queue.h"
#include "level/colors.h"
#include "level/skin_renderer.h"
#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/tween/tween.h"

class Platform;

class FormulaHelper : public rt::Component {
  public:
    RT_COMPONENT(FormulaHelper)
    FormulaHelper() = default;
    FormulaHelper(const FormulaHelper& o)
        : rt::Component(o),
          ratioScaleTimeForceLevelModeEndless(o.ratioScaleTimeForceLevelModeEndless),
          tbColors(o.tbColors) {}

    static inline FormulaHelper* instance = nullptr;

    static constexpr float minCountPosMax = 1;
    static constexpr float minCountMaxMove = 16.666666f;
    static constexpr float maxMoveMax = 6.5f;
    static constexpr float alphaPerfectEffect = 0.3f;
    static constexpr int temporisationPlatformUpAndDown = 40;
    static constexpr int minCountPlatformUp = 125;
    static constexpr int minCountPlatformDown = 500;

    int spawnPlatformCount = 0;
    float posMax = 0;
    Platform* pBefore = nullptr;
    float posXBefore = 0;
    float maxMove = 0, currentMaxMove = 0;
    float _positionYMove = 0;
    int rand = 0;
    rt::Tween tweenerSpeedBounce;
    rt::Tween tweenerScale;
    std::vector<rt::Tween> tweenerScaleAnimPlatform;
    float ratioScaleTimeForceLevelModeEndless = 1;
    std::vector<TBColor> tbColors;

    float positionYMove() const { return _positionYMove; }
    static float currentScalePlatform();
    static void currentScalePlatform(float v);
    static int numberOfPlay();
    static void numberOfPlay(int v);

    // The queue argument is not used; n is platformCount before it counts the new platform.
    float GetPosXmax(const RingQueue<Platform*>* listPlatform, Platform* lastSpawnedPlatform,
                     float positionY, int n);
    float GetPositionYMove(int n, float y);

    void TweenBounceSpeed();
    void TweenBounceSpeed_RaceMode();
    void UpgradeSpeedBounceWithContinue();
    void IncreaseScale(const RingQueue<Platform*>& listPlatform, rt::Vec3 playerParentPosition,
                       const SkinMaterialPtr& plateformMaterial,
                       const SkinMaterialPtr& jumpEffectMaterial);
    void DOScaleTween();
    void DOScaleAnim(Platform* p, int i, bool isLast);
    void DOWorldColorChange(const RingQueue<Platform*>& listPlatform, rt::Vec3 playerParentPosition,
                            const SkinMaterialPtr& plateformMaterial,
                            const SkinMaterialPtr& jumpEffectMaterial);
    // Gives every pooled platform its own colour of one palette; returns the palette's next.
    rt::Color InitListColor();
    void OnFeverModeStart() { tweenerSpeedBounce.Pause(); }
    void OnFeverModeEnd() { tweenerSpeedBounce.Play(); }
    void Reset() {}

    // The camera's field of view for the race boost (the camera rig points it at its own).
    static inline float* cameraFieldOfView = nullptr;
    static inline const rt::Object* cameraOwner = nullptr;
    // The run controller's shared platform material, found at start for the first colouring.
    SkinMaterialPtr sharedPlatformMaterial;

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    TBColor& NextPalette();
    float speedRestart_ = 0;  // the value a continued run climbs back to
};
