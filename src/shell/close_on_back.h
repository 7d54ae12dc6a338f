#pragma once
// Marks the button that Back (Escape, a controller's B or Back) presses while its popup is on
// top: a close cross, "No thanks", "No". The popup counts as shown while a finger at the
// button's centre would reach it, so a popup under another one (or faded out) waits its turn.
// A popup that Back must not leave (the wheel, whose opening spent the bar) marks its one way
// out with a nudge instead: Back pops that button and presses nothing.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

class CloseOnBack : public rt::Component {
  public:
    RT_COMPONENT(CloseOnBack)
    CloseOnBack() = default;
    CloseOnBack(const CloseOnBack& o)
        : rt::Component(o),
          button(o.button),
          isOpen(o.isOpen),
          onBack(o.onBack),
          holdWhileDisabled(o.holdWhileDisabled) {}

    rt::Ref<rt::Button> button;
    // For buttons that are always in reach (a gear that folds a menu out): whether there is
    // anything to close. Null: reach alone decides.
    bool (*isOpen)(CloseOnBack& self) = nullptr;
    // What Back does instead of pressing the button. Null: it presses it.
    void (*onBack)(CloseOnBack& self) = nullptr;
    // Keeps Back while the button is in view but cannot be pressed (the wheel turning), so
    // nothing under the popup takes it meanwhile.
    bool holdWhileDisabled = false;

    // Puts the mark on the button's object.
    static CloseOnBack* Add(rt::Button* b, bool (*isOpen)(CloseOnBack&) = nullptr);
    // Marks the only way out of a popup that Back must not close: Back nudges it.
    static CloseOnBack* AddNudge(rt::Button* b);
    // The button pops once, on real time.
    static void Nudge(CloseOnBack& self);

    bool IsShowing();
    void Close();

    void OnCloned(const rt::CloneMap& m) override { m.Remap(button); }

  private:
    rt::Tween nudge_;
};
