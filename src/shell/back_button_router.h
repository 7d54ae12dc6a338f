#pragma once
// Where Back (Escape, a controller's B or Back) goes, one press one step: a paused run
// resumes; otherwise the popup on top closes (the challenge description before the challenge
// screen, the shop, the settings, "No thanks" on a continue offer; the wheel of fortune, which
// must be spun, nudges its spin button instead and holds Back while it turns); otherwise a run
// in play pauses; otherwise, on the title, the game asks whether to quit.
#include "platform/runtime/component.h"

class CloseOnBack;

class BackButtonRouter : public rt::Component {
  public:
    RT_COMPONENT(BackButtonRouter)

    void OnBack();
    // The front-most popup that Back would close now, or null.
    CloseOnBack* TopCloser();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
