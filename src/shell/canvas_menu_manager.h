#pragma once
// The menu overlay of the game scene: title buttons, touch hint, best score, diamond counter,
// in-game score and challenge labels. It shows and hides them with staggered scale tweens on
// the run's events and decides when the cross-promotion panel appears. It holds no game state:
// other parts write its labels through the fields below.
#include "core/event_payloads.h"
#include "platform/runtime/component.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Tobrelle::Menu {

class CanvasMenuManager : public rt::Component {
  public:
    RT_COMPONENT(CanvasMenuManager)

    static inline CanvasMenuManager* instance = nullptr;

    rt::Ref<rt::CanvasGroup> gameOverMenu;  // kept only with FORCE_ACTIVATE_GAME_OVER_MENU
    static constexpr float scaleDuration = 0.3f;
    rt::Ref<rt::SceneObject> buttonHideDecor;  // decoration toggle, when the scene has one
    static constexpr float minScale = 0.001f;
    rt::Ref<rt::Component> buttonVibrate;  // haptics toggle, when the scene has one
    rt::Ref<rt::Component> badgeIcon;      // shop badge, when the scene has one
    rt::Ref<rt::RectTransform> topLeftButtonParent;
    rt::Ref<rt::RectTransform> centerButtonParent;
    rt::Ref<rt::RectTransform> diamonds;
    rt::Ref<rt::RectTransform> bestScore;  // carries a canvas group
    rt::Ref<rt::RectTransform> tutoAtStart;
    rt::Ref<rt::RectTransform> scoreInGame;
    rt::Ref<rt::SceneObject> progression;  // absent while the wheel of fortune is off
    rt::Ref<rt::Text> bestScoreText;
    rt::Ref<rt::Text> pointText;
    rt::Ref<rt::Text> diamondText;
    rt::Ref<rt::Text> challengeType;
    rt::Ref<rt::Text> challengeTarget;
    rt::Ref<rt::CanvasGroup> myCanvasGroup;
    bool activateDailyReward = false;
    bool activateWheelOfFortune = false;

    // Delay of element i of a staggered sequence.
    static float StaggerDelay(int i) { return 0.1f * float(i) + 0.1f; }

    void PrepareScale();
    void DOStart();
    void ShowCrossPromo();
    static void HideCrossPromo();
    void OnGameOver();
    void ShowGameOverMenu();
    void OnClickedRestart();
    bool isVibrationActivated() const;
    void DOScaleIn(rt::RectTransform* r, int i);
    void DOScaleOut(rt::RectTransform* r, int i, bool isEnd);

    void OnGameStart();
    void OnOpenShop();
    void OnCloseShop();
    void OnUpdateWorldBuilder(int level);
    void OnUpdateWorldBuilderDone(int level);
    void OnClickDailyGiftStart();
    void OnClickDailyGiftEnd();
    void OnSelectChallenge(ChallengeLevel* challengeLevel);
    void OnSceneLoaded();
    void OnRaceModeClicked(bool isRaceMode);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Gives the score label back its resting size after a screen shrank it.
    void RestorePointText(bool isRaceMode);
    rt::Routine StartUp();
    void Subscribe();
    void GroupScaleOut();
    void ScaleInTitle();
    void HideProgression();
    void ShowProgression();
    void DOHideGameOverMenu();
    static void ScaleOutChildren(rt::RectTransform* parent);
    static void ScaleInChildren(rt::RectTransform* parent, int firstIndex);
    bool challengeSelected_ = false;  // the title then has no mode switch
};

}  // namespace Tobrelle::Menu

using Tobrelle::Menu::CanvasMenuManager;
