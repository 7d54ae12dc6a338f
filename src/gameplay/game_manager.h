#pragma once
// The run controller: one per load of the game scene, from the scene's load to the end of its
// run. Start-up and first touch (game_manager.cpp), steering and jumps (_motion), landing and
// scoring (_landing), the road (_spawn), falls and game over (_fall), level endings (_endings).
#include <deque>
#include <memory>
#include <vector>

#include "core/event_payloads.h"
#include "gameplay/fall_path.h"
#include "gameplay/run_result.h"
#include "level/skin_renderer.h"
#include "platform/input/gesture.h"
#include "platform/math/vec.h"
#include "platform/physics/physics.h"
#include "platform/runtime/component.h"
#include "platform/runtime/scene_manager.h"
#include "platform/tween/tween.h"

class Platform;
class FormulaHelper;
class RoadContent;
class ChallengeLevel;

class GameManager : public rt::Component {
  public:
    RT_COMPONENT(GameManager)
    GameManager() = default;
    GameManager(const GameManager& o) : rt::Component(o) {}
    static inline GameManager* instance = nullptr;

    static constexpr float cameraGameOverShakeDuration = 0.25f;
    static constexpr float playerGameOverFallDuration = 1.0f;
    static constexpr float playerGameOverFallDistance = -10.0f;
    static constexpr float kJumpHeight = 2.5f;
    // How far below the landing height the shadow lies. Our discs have their top at the
    // platform's own height, so the shadow lies just on it (deeper, it would be inside).
    static constexpr float kShadowDepth = -0.02f;
    static constexpr float kPlatformSpacing = 5.0f;
    static constexpr float kBallRadius = 0.5f;  // the visible ball's
    static constexpr float kSideGap = 0.9f;     // between a side disc's rim and the road's

    // Screen and steering
    float height = 0, width = 0;
    float ratioWidth = 2;
    float zDist = 15;
    float screenWidthToWorldX = 0;
    float ratioScreenToWorldX = 0.01f;
    rt::Vec2 startPosition_gesture;
    float time = 0;
    float deltaPosition_gesture = 0;
    // The player's steering sensitivity (1 as shipped), read when touches are handed over.
    float steerGain_ = 1;
    rt::Vec3 touch_targetPosition;
    rt::Vec3 currentTarget;

    // Road
    int waitCountMultiplePatformEndlessMode = 45;
    int LIMIT_waitCountMultiplePatformEndlessMode = 45;
    float positionY = 0;
    Platform* tempPlatform = nullptr;
    Platform* lastSpawnPlatform = nullptr;
    Platform* tempPlatformRace = nullptr;
    Platform* lastSpawnPlatformRace = nullptr;
    bool SpawnStartPlatformsDONE = false;
    SkinMaterialPtr plateformMaterial;
    SkinMaterialPtr jumpEffectMaterial;
    rt::Ref<FormulaHelper> formulaHelper;

    // Run state
    bool gameIsStarted = false;
    bool BlockTouch = false;
    int numberOfPlayToShowRatingWindows = 10;
    int numberOfPlayToShowRatingWindows_multiplicator = 2;
    int point = 0;
    // The stored balance; the controller keeps no copy of it (Util owns it).
    static int diamond();
    bool isGameOver = false;
    float posZTarget = 0;
    bool isOldDevice = false;
    int numOfRacer = 0;
    bool canContinueStart = false;
    bool canContinueAfterFade = true;
    bool waitForAnimFadeOutEnd = true;
    bool alreadyShowContinuePopup = false;
    bool stopAnimFromChallenge = false;
    bool animFallCompleted = false;
    bool animFadeInCompleted = false;
    std::shared_ptr<rt::AsyncOperation> _async;
    rt::Ref<rt::Component> rainDrops;  // the camera's rain-drop effect, switched by a fall

    // Jump
    float currentPosY = 0;
    float currentPlatformPositionX = 0;
    Platform* lastRemovedPlatform = nullptr;
    Platform* _plt = nullptr;
    float _posMoveY = 0;
    float _diff = 0;
    float _time = 0;
    int bounceCount = 0;

    // Landing
    int layerENEMY = -1;
    int layerDIAMOND = -1;
    rt::Collider* hitColliders[1] = {nullptr};
    rt::RaycastHit hit;
    Platform* platformCheckGround = nullptr;
    int layerColisionCheckGrounded = -1;
    int localPerfectCount = 0;
    rt::RoutineHandle comboRush;
    std::vector<Platform*> _listPlatformRestart;

    // Body parts, taken from the player object
    rt::Transform* playerParent = nullptr;
    rt::Transform* playerSphere = nullptr;
    rt::Transform* playerShadow = nullptr;
    rt::Transform* characterTransform = nullptr;

    // What this run did, for the run summary
    RunResult result;
    bool waitingForRestartTouch = false;  // a continue waits for its tap
    bool startUpRoadLaid_ = false;        // the start-up has laid this scene's first road
    bool fallInProgress = false;          // between a fall and its continue or game over

    // Run controller (start-up, first touch, mode switches)
    void Subscribe();
    void Unsusbcribe();
    void ScreenInch();
    void RateUsIncrement();
    void SetCanContinueAfterFade(bool value) { canContinueAfterFade = value; }
    void OnAnimFadeOutEnd();
    void OnAnimFadeOutStart() {}
    void OnAnimFadeInEnd() { animFadeInCompleted = true; }
    void AnimationCameraStart_OnUpdate();
    void AnimationCameraStart_OnComplete();
    void OnTouchStart(const rt::Gesture& g);
    void OnRaceModeClicked(bool isRaceMode);
    void OnSelectChallenge(ChallengeLevel* level);
    void InitRace();
    void DODestroyStuff();
    // The upgrade scenery follows the ball (game_manager_decor.cpp).
    void UpdateUpgradeManagerPosition();
    static void ResetUpgradePositions();

    // Steering and jumps
    void SubscribeTouch();
    void UnsubscribeTouch();
    void BlockTouchStore();
    void DOBlockTouch(bool block);
    void OnUpgradeWorldBuilder(int level);
    void OnUpgradeWorldBuilderDone(int level);
    void OnSwipeStart(const rt::Gesture& g);
    void OnSwipe(const rt::Gesture& g);
    static rt::Vec3 SmoothApproach(rt::Vec3 pastPosition, rt::Vec3 pastTargetPosition,
                                   rt::Vec3 targetPosition, float speed);
    void PlayerMove();
    void AnimShadow();

    // Landing and scoring
    void CheckCollision();
    bool CheckIfPlayerIsGrounded();
    void AddPoint(int points);
    void OnPerfect(rt::Vec3 position);
    void OnSpritePerfectSuccess(PerfectSuccessType type);
    void DOSpeedPlayerEffect();
    void OnParticleEffectScale(bool granted);
    void DOComboTrigger();
    void Add1Diamond();
    void ForceAdd1Diamond();
    void OnPlayerBounced() { ++result.bounces; }
    void OnFeverModeStart() { ++result.fevers; }
    // A fall in fever: the road ahead loses the fever look and fever ends.
    void EndFeverForContinue();

    // Road (game_manager_spawn.cpp)
    void SpawnStartPlatforms();
    Platform* SpawnPlatform_First();
    int PlaceNextPlatform();
    Platform* SpawnPlatform();
    Platform* SpawnPlatformMultiple();
    void InitNumOfPlatforMultipleEndlessMode();
    void OnDespawnPlatform(Platform* platform);
    // The road ends with a flag: race mode or a levelled endless run, never a counting
    // challenge.
    static bool RoadIsFinite();

    // Falls, continue and game over
    void OnBeginGameOver();
    // The fall sequence for this cause, unless one is already under way.
    void Fall(RunEnding cause);
    // Leaves a run in play for the title screen: ends it as a game over, results kept.
    void QuitRun();
    void ShowContinuePopup();
    void ContinueCallback(bool success);
    void ContinueSuccessLogic();
    void WaitForTouchForRestart(const rt::Gesture& g);
    void GameOver(bool withFallAnimation);
    void MyInterstitialCompleteCallback();
    // The game-over panel's restart: lets the held reload replace this scene.
    void AllowSceneActivation();
    // The rain-drop effect on or off (with FORCE_POSITIVE_DEATH only).
    void SetRainDrops(bool on);

    // Level endings
    void SuccessRace();
    void AnimPlayerSuccess(rt::InlineCallback<void()> onUpdate,
                           rt::InlineCallback<void()> onComplete);
    // Pays `count` diamonds at once and lets them fly in.
    void SpawnDiamondSuccess(int count, bool withAnimation);
    // Only the show of `count` diamonds already paid: a bounded number of flying diamonds,
    // each worth a share, the counter ending on the balance.
    void ShowDiamondSuccess(int count);
    static constexpr int kMaxFlyingDiamonds = 20;
    // The challenge controller's endings: its goal met, or its rule broken (a fall included).
    void SuccessChallenge(bool isAlreadySolved);
    void GameOverChallenge();

    // True while a counting challenge is selected.
    static bool CountingChallenge();
    // The challenge screen is open over the run: touches belong to it.
    static bool ChallengeScreenOpen();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Platform* TakePlatform();
    rt::Routine StartUpSequence();
    rt::Routine CODOComboTrigger();
    rt::Routine WaitForAnimationFallAndFadeInCompleted();
    void PlayerFall();
    // The jump toward the platform taken (rise, travel, fall), from where the body stands.
    void JumpToTarget();
    void HideStopFreezeShake(rt::InlineCallback<void()> afterShake);
    void ShakeCamera(rt::InlineCallback<void()> onEnd);
    void StopAllTweens();
    void StopOwnRoutines();
    void FinishRun(RunEnding ending);
    void PutSphereOnPlatformBelow();
    RoadContent& road() const;

    rt::RoutineHandle startUp_;
    rt::Tween cameraFollowY_;  // the camera's climb of the current jump
    RunEnding pendingEnding_ = RunEnding::Fell;
    int levelAtStart_ = 1;
    rt::InlineCallback<void()> successUpdate_;
    rt::InlineCallback<void()> successComplete_;
    bool reloadWaitStarted_ = false;
    void DOFallBesideTheDiscs();
    std::vector<DiscFootprint> fallDiscs_;
    float fallShare_ = 0;
    double startRealTime_ = 0;
    int diamondsAtStart_ = 0;   // the balance when the run began, for its gain
    int diamondsNotShown_ = 0;  // paid, still flying in: the counter lags by this much
    void ShowFlyingDiamond(int share);
    bool challengeEnded_ = false;  // a challenge ending has the run: no more jumps or falls
};
