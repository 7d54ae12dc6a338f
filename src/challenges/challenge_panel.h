#pragma once
// The challenge screen as the challenge controller sees it: the description popup and the
// grid, reached through the ChallengeScreen interface.
#include <functional>

#include "challenges/challenge_screen.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class CreateChallengeGrid;
class DescriptionChallenge;

class ChallengePanel : public rt::Component, public ChallengeScreen {
  public:
    RT_COMPONENT(ChallengePanel)
    ChallengePanel() = default;
    ChallengePanel(const ChallengePanel& o)
        : rt::Component(o), description(o.description), grid(o.grid) {}

    rt::Ref<DescriptionChallenge> description;
    rt::Ref<CreateChallengeGrid> grid;
    // Makes the grid's cards: most runs never open the screen, so they wait for the first
    // open. Not carried to a copy (it would build into the original's grid).
    std::function<void()> buildCards;

    void ShowDescription(const std::shared_ptr<ChallengeLevel>& level) override;
    void HideDescription() override;
    void ForceHideDescription() override;
    void RefreshGrid() override;
    void Prepare() override;

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(description);
        m.Remap(grid);
    }

  protected:
    void Start() override;
    void OnDestroy() override;
};
