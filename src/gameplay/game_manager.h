#pragma once
// The run controller. This part holds what the spine and the road spawner need; the gameplay
// code fills in the rest of the run.
#include "level/skin_renderer.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"

class Platform;
class FormulaHelper;

class GameManager : public rt::Component {
  public:
    RT_COMPONENT(GameManager)
    static inline GameManager* instance = nullptr;
    bool isGameOver = false;
    bool canContinueAfterFade = false;
    void SetCanContinueAfterFade(bool value) { canContinueAfterFade = value; }

    // Road laying (game_manager_spawn.cpp)
    float positionY = 0;
    Platform* tempPlatform = nullptr;
    Platform* lastSpawnPlatform = nullptr;
    Platform* tempPlatformRace = nullptr;
    Platform* lastSpawnPlatformRace = nullptr;
    Platform* lastRemovedPlatform = nullptr;
    int waitCountMultiplePatformEndlessMode = 0;
    int LIMIT_waitCountMultiplePatformEndlessMode = 0;
    bool SpawnStartPlatformsDONE = false;
    SkinMaterialPtr plateformMaterial;
    rt::Ref<FormulaHelper> formulaHelper;

    void SpawnStartPlatforms();
    Platform* SpawnPlatform_First();
    Platform* SpawnPlatform();
    Platform* SpawnPlatformMultiple();
    void InitNumOfPlatforMultipleEndlessMode();
    void OnDespawnPlatform(Platform* platform);
    // The road is finite: race mode, or levelled endless mode.
    static bool RoadIsFinite();

  protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    Platform* TakePlatform();
};
