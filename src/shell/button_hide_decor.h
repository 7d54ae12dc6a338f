#pragma once
// The decoration toggle: shows or hides the whole upgrade scenery after the stored choice
// "ButtonHideDecor". It applies that choice whenever it is enabled, and leaves the menu as
// soon as the A/B cohort object exists.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class ButtonHideDecor : public rt::Component {
  public:
    RT_COMPONENT(ButtonHideDecor)

    rt::Ref<rt::SceneObject> imageNO;  // the "off" mark

    static bool isActivate();
    void OnClicked();
    void OnUpdateWorldBuilder(int level);

    void OnCloned(const rt::CloneMap& m) override { m.Remap(imageNO); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Apply();
    rt::Routine LeaveWhenCohortKnown();
    bool subscribed_ = false;
};
