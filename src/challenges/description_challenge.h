#pragma once
// The description popup of the challenge screen: the level's title and rule, with the button
// that launches it. It fades in on the real clock and out on the game clock.
#include <memory>

#include "challenges/challenge_level.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

class DescriptionChallenge : public rt::Component {
  public:
    RT_COMPONENT(DescriptionChallenge)

    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<rt::Text> textTitle;
    rt::Ref<rt::Text> textDescription;
    // Optional line under the rule: the bounces to survive and the game type.
    rt::Ref<rt::Text> textDetail;
    float fadeTime = 0.1f;
    std::shared_ptr<ChallengeLevel> challengeLevel;

    // "CHALLENGE <number>" for a level.
    static std::string TitleOf(const ChallengeLevel& level);
    // "<n> bounces · <game type>" (points challenges name their target in the rule already).
    static std::string DetailOf(const ChallengeLevel& level);

    void ShowText(std::shared_ptr<ChallengeLevel> level);
    void Hide();
    void ForceHide();
    bool shown() const { return canvasGroup && canvasGroup->alpha > 0; }

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(canvasGroup);
        m.Remap(textTitle);
        m.Remap(textDescription);
        m.Remap(textDetail);
    }

  protected:
    void Awake() override { SetHidden(); }
    void OnEnable() override { SetHidden(); }
    void OnDisable() override { SetHidden(); }

  private:
    void SetHidden();
    void SetShown();
    void StopFades();
};
