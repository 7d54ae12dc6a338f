#pragma once
// The road without level content: plain discs that weave gently sideways, no pickups, no
// hazards, a constant bounce. It keeps the game playable wherever the level code is absent.
#include "gameplay/road_content.h"

class BareRoad : public RoadContent {
  public:
    static BareRoad& Instance();

    void Prepare(Platform* p, Platform* previous) override;
    void Link(Platform*, Platform*) override {}
    float GetPosXmax(Platform* p, float positionY, int platformCount) override;
    float GetPositionYMove(int, float) override { return 0; }
    void Init(Platform* p) override;
    void ActivateFlag(Platform* p) override;
    bool HasActiveFlag(Platform* p) override;
    int& spawnPlatformCount() override { return spawnCount_; }

    TouchOutcome Touch(rt::SceneObject*) override { return TouchOutcome::NotTouchable; }
    bool PerfectTargetHit(rt::SceneObject*, rt::Vec3) override { return false; }
    rt::SceneObject* ActiveSpike(Platform*) override { return nullptr; }
    void TouchSpike(Platform*) override {}
    void Landed(Platform* p, rt::Vec3 point) override;

    void RemoveSpike(Platform*) override {}
    void RemoveGrowth(Platform*) override {}
    void CenterPerfectTarget(Platform*) override {}
    void DisableAllEffects(Platform*) override {}

    void TweenBounceSpeed() override {}
    void TweenBounceSpeed_RaceMode() override {}
    void UpgradeSpeedBounceWithContinue() override;
    void IncreaseScale(rt::Vec3) override {}
    void CountPlay() override;

    std::optional<float> PerfectTargetX(Platform*) override { return std::nullopt; }
    std::optional<float> LetterX(Platform*) override { return std::nullopt; }
    std::optional<float> SpikeX(Platform*) override { return std::nullopt; }
    float TopRadius(Platform* p) override;

    // The disc's top collider radius before the platform's width scale.
    static constexpr float kTopRadius = 0.5f;

    // Platforms far behind the ball leave the road (and the controller lays one more).
    static void OnPlayerMove(rt::Vec3 ball);

  private:
    int spawnCount_ = 0;
    float lastX_ = 0;
};
