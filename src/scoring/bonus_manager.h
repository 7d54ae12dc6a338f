#pragma once
// The bonus-letter planner as the platforms read it: whether a letter may appear in this run,
// on which platform, and which one. The scoring code fills in the letter row and fever.
#include <string>

#include "platform/runtime/component.h"

class BonusManager : public rt::Component {
  public:
    RT_COMPONENT(BonusManager)
    static inline BonusManager* instance = nullptr;

    bool alreadyShow = false;
    bool canShow = false;
    int platformPositiontoShow = -1;
    std::string letterToShow;
    int feverCount = 0;

    virtual std::string GetletterToShow() { return letterToShow; }
    virtual bool Show() { return canShow; }

  protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
