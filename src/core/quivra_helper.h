#pragma once
// Bootstrap object of the loading scene: clears the per-launch counter, keeps itself across
// scene loads, shows the cover (its hider) and saves the preferences whenever the application
// pauses, quits or loses this object.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class QuivraHelper : public rt::Component {
  public:
    RT_COMPONENT(QuivraHelper)
    QuivraHelper() = default;
    QuivraHelper(const QuivraHelper& o) : rt::Component(o), hider(o.hider) {}

    static inline QuivraHelper* instance = nullptr;
    rt::Ref<rt::SceneObject> hider;

    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    rt::Routine AfterPause(bool paused);
    rt::Routine AfterFocus();
    bool duplicate_ = false;
};
