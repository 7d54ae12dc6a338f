#pragma once
// Placeholder of the run controller with the members the spine calls; the gameplay code
// fills it in.
#include "platform/runtime/component.h"

class GameManager : public rt::Component {
  public:
    RT_COMPONENT(GameManager)
    static inline GameManager* instance = nullptr;
    bool isGameOver = false;
    bool canContinueAfterFade = false;
    void SetCanContinueAfterFade(bool value) { canContinueAfterFade = value; }

  protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
