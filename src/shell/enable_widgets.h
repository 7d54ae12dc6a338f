#pragma once
// Components that act when their element is switched on or a scene loads: switch another
// object off, keep a costly effect off on old devices, empty a label on every scene load.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class DIsableObjectIfEnable : public rt::Component {
  public:
    RT_COMPONENT(DIsableObjectIfEnable)
    DIsableObjectIfEnable() = default;
    DIsableObjectIfEnable(const DIsableObjectIfEnable& o)
        : rt::Component(o), objectToDisable(o.objectToDisable) {}
    rt::Ref<rt::SceneObject> objectToDisable;
    void OnCloned(const rt::CloneMap& m) override { m.Remap(objectToDisable); }

  protected:
    void OnEnable() override;
};

class DisableIfOlddevice : public rt::Component {
  public:
    RT_COMPONENT(DisableIfOlddevice)
    DisableIfOlddevice() = default;
    DisableIfOlddevice(const DisableIfOlddevice& o) : rt::Component(o), script(o.script) {}
    rt::Ref<rt::Component> script;  // the costly effect
    void OnCloned(const rt::CloneMap& m) override { m.Remap(script); }

  protected:
    void OnEnable() override;
};

class ResetTextWhenSceneLoaded : public rt::Component {
  public:
    RT_COMPONENT(ResetTextWhenSceneLoaded)
    ResetTextWhenSceneLoaded() = default;
    ResetTextWhenSceneLoaded(const ResetTextWhenSceneLoaded& o) : rt::Component(o) {}
    void OnSceneLoaded();

  protected:
    void Start() override;
    void OnDestroy() override;
};
