#pragma once
// The progression bar of the menu: the points of every run summed toward a target that grows
// with the progression level. A full bar shows the button that opens the wheel of fortune,
// whose prize is paid in diamonds. It exists only with FORCE_ACTIVATE_WHEEL_OF_FORTUNE.
#include <functional>
#include <string>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/prize_wheel.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class Progression : public rt::Component {
  public:
    RT_COMPONENT(Progression)

    // The wheel screen, instantiated at each opening; absent until the wheel exists.
    rt::Ref<rt::SceneObject> wheelOfFortuneTemplate;
    rt::Ref<rt::SceneObject> wheelOfFortuneCanvas;
    rt::Ref<rt::PrizeWheel> _Game;
    rt::Ref<rt::SceneObject> imageCongratulation;
    rt::Ref<rt::Button> buttonLaunch;
    rt::Ref<rt::Button> buttonCongratulationClaim;
    rt::Ref<rt::Button> buttonCongratulationClaimX2;
    // The prize of a wheel segment; the wheel screen provides it when it is spawned.
    std::function<float(int)> segmentValue;
    int rewardDiamonds = -1;
    float progression = 0;
    rt::Ref<rt::SceneObject> buttonWheelOfFortune;
    rt::Ref<rt::SceneObject> imageRayonFade;
    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<rt::SceneObject> buttonUnlockLevel;
    int m_level = 1;
    float targetPoint = 0;
    float targetDefault = 500;
    rt::Ref<rt::RectTransform> fillImagesParent;
    rt::Ref<rt::RectTransform> fillImageFirst, fillImageLast;
    rt::Ref<rt::RectTransform> avatar;
    rt::Color normal = rt::Color::White();
    rt::Color colored = rt::Color::White();
    rt::Ref<rt::Text> textLevel;
    rt::Ref<rt::Text> textCongratulation;
    float cumulatedPoint = 0;

    // "Progression_Level", never below 1.
    int level();
    void level(int value);

    void UpdateProgression();
    void Show();
    void Hide();
    void OnClickedUnlockLevel();
    void OnClickedOpenWheelOfFortune();
    void CollectReward(int index);
    void OnClickedButtonCongratulation();
    void OnClickedButtonCongratulationWithRewarded();
    bool full() const { return buttonWheelOfFortune && buttonWheelOfFortune->activeSelf(); }

    // "{congratulation}\n{amount} {diamonds}", each word falling back to English.
    static std::string CongratulationText(int diamonds);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    rt::Routine StartUp();
    // Puts the wheel screen up for this level; false (and a log line) while there is none.
    bool SpawnWheelOfFortune(int forLevel);
    void DestroyWheelOfFortune();
    void PayPrize();
    bool started_ = false;
    // The doubled claim's video is playing: no second video, no single claim beside it.
    bool videoClaimRunning_ = false;
};
