#pragma once
// The challenge controller on the menu canvas: the grid of 80 levels, the selected level and
// its rule, which listens to the bus and ends the run through the run controller.
#include <memory>
#include <vector>

#include "challenges/challenge_labels.h"
#include "challenges/challenge_level.h"
#include "challenges/challenge_screen.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"

class Challenge : public rt::Component {
  public:
    RT_COMPONENT(Challenge)

    static constexpr int kLevelCount = 80;
    static inline Challenge* instance = nullptr;

    // The run controller's two challenge endings (GameManager::SuccessChallenge and
    // GameOverChallenge). The run controller sets them; unset, a rule still disarms and
    // stores its result, and the run goes on.
    static inline void (*runSuccessChallenge)(bool isAlreadySolved) = nullptr;
    static inline void (*runGameOverChallenge)() = nullptr;

    // Scene references: the popup and grid, the screen's group and its content (open while
    // active). Any may be missing; `labels` falls back to one kept here.
    ChallengeScreen* screen = nullptr;
    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<rt::SceneObject> container;
    ChallengeLabels* labels = nullptr;

    std::shared_ptr<ChallengeLevel> m_currentChallengeLevel = std::make_shared<ChallengeLevel>();
    bool m_canShowDiamond = true;
    bool m_canShowPerfectSprite = false;
    std::vector<std::shared_ptr<ChallengeLevel>> levels;
    int point_GetXPoint = 0;
    int point_GetXPoint_NoPerfect = 0;  // kept for the stored layout of the component; unused

    // A counting challenge is selected: its rule, a fall or a spike ends the run.
    static bool IsCountingChallenge();
    // The progress label's text: how far toward the target, "23 / 50".
    static std::string Progress(int done, int target);
    // The road ends with a flag: race mode or a levelled endless run, but never a counting
    // challenge, whose run only its rule (or a fall) may end.
    static bool RoadHasFinish();
    // Game clock speed for a selected level: 0.5 SLOW, 1.5 FAST, 1 otherwise.
    static float GameSpeed(const ChallengeLevel* level);
    // Sets the time scale for a selected level (the run controller's challenge selection).
    static void ApplyGameSpeed(ChallengeLevel* level);

    void ApplyChallengeList();
    const std::shared_ptr<ChallengeLevel>& currentChallengeLevel() const {
        return m_currentChallengeLevel;
    }
    void currentChallengeLevel(std::shared_ptr<ChallengeLevel> level);  // raises onSelectChallenge
    void SetCurrentChallenge(std::shared_ptr<ChallengeLevel> level);
    void LaunchChallenge(std::shared_ptr<ChallengeLevel> level);
    // Picks the camera kind and launches grid level `index`, as the screen's camera button and
    // launch button would. False (and nothing changes) when the index is off the grid.
    bool LaunchChallengeAt(int index, CHALLENGE_CAMERA camera);
    void CloseChallenge();
    void DOActivate(bool activate);
    void OpenChallenge(bool open) { DOActivate(open); }
    bool IsOpen() const;
    bool canShowDiamond();
    bool canShowPerfectSprite();
    void OnChangeChallengeCamera(CHALLENGE_CAMERA challengeCamera);
    void RemoveAllListener();
    void OnSceneLoaded();
    // The panel's alpha alone (the endings fade it during play).
    void SetPanelAlpha(float alpha);

    ChallengeLabels& Labels() { return labels ? *labels : ownLabels_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Arm(const ChallengeLevel& level);
    void ShowRule(const std::string& progress);
    void CountDown();
    void CountPoints(int points);
    void OnDiamondPassed(int count, bool success);
    void OnDiamondTouched();
    void OnPerfectNoPerfect(PerfectSuccessType type);
    void OnPerfectOnlyPerfect(PerfectSuccessType type);
    void DOSuccess();
    void DOFail();

    ChallengeLabels ownLabels_;
    bool open_ = false;  // the panel's state when no container is set
};
