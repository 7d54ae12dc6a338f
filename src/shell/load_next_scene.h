#pragma once
// Loading scene: starts loading the game scene at once with activation held back, and lets it
// activate when the pools are built.
#include <memory>

#include "platform/runtime/component.h"

namespace rt {
struct AsyncOperation;
}

class LoadNextScene : public rt::Component {
  public:
    RT_COMPONENT(LoadNextScene)
    LoadNextScene() = default;
    LoadNextScene(const LoadNextScene& o) : rt::Component(o), sceneNumber(o.sceneNumber) {}

    int sceneNumber = 1;
    std::shared_ptr<rt::AsyncOperation> _async;

    void LaunchNextScene();

  protected:
    void Awake() override;
    void Start() override;

  private:
    rt::Routine Activate();
};
