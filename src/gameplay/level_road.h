/*
 * Declares a RoadContent whose calls act on the platform passed in or on the FormulaHelper found
 * at that moment. Its only data of its own is a stand-by counter.
 */
#pragma once
// The road content of the level code: platforms with their pickups, targets and spikes, and
// the formulas of the run controller's FormulaHelper.
#include "gameplay/road_content.h"

class FormulaHelper;

class LevelRoad : public RoadContent {
  public:
    static LevelRoad& Instance();

    // Prepare and Link are empty because this content needs no work at those steps; the controller
    // can still make the same calls whichever content is in use.
    void Prepare(Platform*, Platform*) override {}
    void Link(Platform*, Platform*) override {}
    float GetPosXmax(Platform* p, float positionY, int platformCount) override;
    float GetPositionYMove(int platformCount, float positionY) override;
    void Init(Platform* p) override;
    void ActivateFlag(Platform* p) override;
    bool HasActiveFlag(Platform* p) override;
    int& spawnPlatformCount() override;

    TouchOutcome Touch(rt::SceneObject* touched) override;
    bool PerfectTargetHit(rt::SceneObject* target, rt::Vec3 point) override;
    rt::SceneObject* ActiveSpike(Platform* p) override;
    void TouchSpike(Platform* p) override;
    void Landed(Platform* p, rt::Vec3 point) override;

    void RemoveSpike(Platform* p) override;
    void RemoveGrowth(Platform* p) override;
    void CenterPerfectTarget(Platform* p) override;
    void DisableAllEffects(Platform* p) override;

    void TweenBounceSpeed() override;
    void TweenBounceSpeed_RaceMode() override;
    void UpgradeSpeedBounceWithContinue() override;
    void IncreaseScale(rt::Vec3 bodyPosition) override;
    void CountPlay() override;

    std::optional<float> PerfectTargetX(Platform* p) override;
    std::optional<float> LetterX(Platform* p) override;
    std::optional<float> SpikeX(Platform* p) override;
    float TopRadius(Platform* p) override;

  private:
    // Null without a GameManager or without its helper, so callers test the result.
    static FormulaHelper* Formulas();
    // Gives spawnPlatformCount() something to refer to while there is no helper.
    int spare_ = 0;
};
