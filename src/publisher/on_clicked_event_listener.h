#pragma once
// Placed on a button: reports the button's name to analytics once when it starts and again on
// every click.
#include "platform/runtime/component.h"
#include "platform/runtime/event.h"

class OnClickedEventListener : public rt::Component {
  public:
    RT_COMPONENT(OnClickedEventListener)
    OnClickedEventListener() = default;
    OnClickedEventListener(const OnClickedEventListener& o) : rt::Component(o) {}

    // The click event of the button on the same object (set by whoever builds the button).
    rt::Event<>* button = nullptr;

    void OnClicked();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool subscribed_ = false;
};
