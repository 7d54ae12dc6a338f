#pragma once
// Keyboard and controller focus over the interface: up or down (arrows, Tab, a d-pad) puts a
// visible ring on the nearest button, the arrows and d-pad move it to the next button that
// way, Enter or A presses it, and Back, a touch or a run starting puts it away. While a
// button holds the ring, the keys do not steer.
#include <vector>

#include "platform/input/input.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"

class FocusNavigator : public rt::Component {
  public:
    RT_COMPONENT(FocusNavigator)
    FocusNavigator() = default;
    FocusNavigator(const FocusNavigator& o) : rt::Component(o) {}

    rt::Button* focused() const { return focused_.get(); }
    rt::SceneObject* ring() const { return ring_.get(); }
    // The buttons a move may land on: active, pressable and inside the window.
    std::vector<rt::Button*> Candidates();

    void Move(rt::Input::FocusMove m);
    void Press();
    void Clear();

  protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void Focus(rt::Button* b);
    void BuildRing();
    void OnTouch(const rt::Gesture&) { Clear(); }
    void OnGameStart() { Clear(); }
    rt::Ref<rt::Button> focused_;
    rt::Ref<rt::SceneObject> ring_;
    bool subscribed_ = false, hearsGameStart_ = false;
};
