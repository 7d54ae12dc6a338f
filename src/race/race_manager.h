#pragma once
// The race controller on the start menu: how many bots the next race has, the race and level
// labels of the menu and of the run, and the bots' character models handed out in turn.
#include <string>
#include <vector>

#include "core/event_payloads.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Tobrelle::Pogward::Race {

class ProgressionRace;

class RaceManager : public rt::Component {
  public:
    RT_COMPONENT(RaceManager)
    RaceManager() = default;
    RaceManager(const RaceManager& o);

    rt::Ref<ProgressionRace> progressionRace;
    static inline RaceManager* instance = nullptr;
    rt::Ref<rt::RectTransform> raceProgression;
    rt::Ref<rt::Text> textNumRace;
    rt::Ref<rt::Text> textNumberOfRacers;
    rt::Ref<rt::Text> textENDLESS;
    rt::Ref<rt::Text> textInGame;
    rt::Ref<rt::CanvasGroup> canvasGroup;
    // The ball's rank during a race, and the race's outcome in large letters at its end: the
    // menu label that takes "YOU WIN" or "YOU LOSE" is hidden with the title during a run.
    rt::Ref<rt::Text> textRank;
    rt::Ref<rt::Text> textResult;
    std::vector<std::string> allSkins;
    int levelRace = 1;
    std::string skinPath;
    int numOfBotsToSpawn = 0;

    // The finish distance of the road in play.
    static float distZEnd();
    // Bots of a race at this level: level × 1.5 + 1, truncated.
    static int BotsForLevel(int level);

    void Refresh();
    void OnClickedRacedMode(bool isRaceMode);
    void OnGameStart();
    void OnSceneLoaded();
    void OnSelectChallenge(ChallengeLevel* challengeLevel);
    void OnEndlessLevelChanged(int levelEndless);
    const std::string& GetSkinPath();
    // The next path in turn that is none of `taken`; when all are, the next that is not
    // taken.front() (the player's own).
    const std::string& GetSkinPathAvoiding(const std::vector<std::string>& taken);
    // "YOU WIN" or "YOU LOSE" (already translated): into the race label, and shown at once.
    void ShowResult(const std::string& text);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    rt::Routine StartUp();
    void Subscribe();
    void Unsubscribe();
    static void Show(const rt::Ref<rt::Text>& t, bool on);
    void ShowBar(bool isRaceMode);
    void ShowRaceScore();
    bool subscribed_ = false;
    static constexpr float kResultPopFrom = 0.3f;
    rt::Tween resultPop_;
};

}  // namespace Tobrelle::Pogward::Race

using Tobrelle::Pogward::Race::RaceManager;
