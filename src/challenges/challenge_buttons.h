#pragma once
// The single-purpose buttons of the challenge screen. Each listens to the Button on its own
// object and gives the press its squeeze.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/tween.h"

class DescriptionChallenge;

// Leaves the challenge screen and the challenge mode.
class ButtonCloseChallenge : public rt::Component {
  public:
    RT_COMPONENT(ButtonCloseChallenge)
    void OnClicked();

  protected:
    void Awake() override;

  private:
    void OnTapped();
};

// Hides the description popup.
class ButtonCloseDescriptionChallenge : public rt::Component {
  public:
    RT_COMPONENT(ButtonCloseDescriptionChallenge)
    void OnClicked();

  protected:
    void Awake() override;

  private:
    void OnTapped();
};

// Launches the challenge the popup describes, in endless mode.
class ButtonLaunchChallenge : public rt::Component {
  public:
    RT_COMPONENT(ButtonLaunchChallenge)
    rt::Ref<DescriptionChallenge> description;  // the popup above it when not set
    void OnClicked();

    void OnCloned(const rt::CloneMap& m) override { m.Remap(description); }

  protected:
    void Awake() override;

  private:
    void OnTapped();
};

// Has no behaviour; marks the fill image of the screen.
class FillImageChallenge : public rt::Component {
  public:
    RT_COMPONENT(FillImageChallenge)
};
