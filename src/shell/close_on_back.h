#pragma once
// Marks the button that Back (Escape, a controller's B or Back) presses while its popup is on
// top: a close cross, "No thanks", "No". The popup counts as shown while a finger at the
// button's centre would reach it, so a popup under another one (or faded out) waits its turn.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"

class CloseOnBack : public rt::Component {
  public:
    RT_COMPONENT(CloseOnBack)
    CloseOnBack() = default;
    CloseOnBack(const CloseOnBack& o) : rt::Component(o), button(o.button), isOpen(o.isOpen) {}

    rt::Ref<rt::Button> button;
    // For buttons that are always in reach (a gear that folds a menu out): whether there is
    // anything to close. Null: reach alone decides.
    bool (*isOpen)(CloseOnBack& self) = nullptr;

    // Puts the mark on the button's object.
    static CloseOnBack* Add(rt::Button* b, bool (*isOpen)(CloseOnBack&) = nullptr);

    bool IsShowing();
    void Close();

    void OnCloned(const rt::CloneMap& m) override { m.Remap(button); }
};
