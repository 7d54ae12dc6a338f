#pragma once
// One button of the challenge grid: the level's number (green once solved with the chosen
// camera kind), its target and what the target counts, one rule icon and one game-type icon.
// A tap describes the level.
#include <memory>
#include <string>

#include "challenges/challenge_level.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

class ButtonChallenge : public rt::Component {
  public:
    RT_COMPONENT(ButtonChallenge)

    CHALLENGE_CAMERA m_CHALLENGE_CAMERA = CHALLENGE_CAMERA::NORMAL;
    CHALLENGE_TYPE m_CHALLENGE_TYPE = CHALLENGE_TYPE::NONE;
    GAME_TYPE m_GAME_TYPE = GAME_TYPE::CLASSIC;
    std::shared_ptr<ChallengeLevel> m_ChallengeLevel;
    // Found at each refresh: the label of the first child of the button's first child.
    rt::Ref<rt::Text> textLevelNumber;
    rt::Ref<rt::SceneObject> Game_Type_Classic;
    rt::Ref<rt::SceneObject> Game_Type_CrazyPlatform;
    rt::Ref<rt::SceneObject> Game_Type_CrazyFast;
    rt::Ref<rt::SceneObject> Game_Type_CrazySlow;
    rt::Ref<rt::Text> textTarget;
    // Under the target, what it counts, in the player's language: "points" or "bounces".
    rt::Ref<rt::Text> textUnit;
    std::string pointsUnit = "points", bouncesUnit = "bounces";
    rt::Ref<rt::SceneObject> Challenge_Type_GetXPoint;
    rt::Ref<rt::SceneObject> Challenge_Type_DontMissDiamond;
    rt::Ref<rt::SceneObject> Challenge_Type_DontTouchDiamond;
    rt::Ref<rt::SceneObject> Challenge_Type_DontMissPerfect;
    rt::Ref<rt::SceneObject> Challenge_Type_DontTouchPerfect;

    rt::Color solvedColor{0.18f, 0.77f, 0.42f, 1};
    rt::Color unsolvedColor = rt::Color::White();
    // Optional outline shown in the solved colour, so a solved card reads at a glance.
    rt::Ref<rt::Graphic> solvedFrame;

    void Refresh(std::shared_ptr<ChallengeLevel> challengeLevel, CHALLENGE_CAMERA challengeCamera,
                 int i);
    // Shows the description popup for this button's level.
    void OnClicked();
    bool solved() const { return solved_; }

    void OnCloned(const rt::CloneMap& m) override;

  protected:
    void Awake() override;

  private:
    void OnTapped();
    bool solved_ = false;
};
