// Both window backends number their pointers the same way: the browser's touch identifiers
// and SDL's finger ids get small numbers while down, the first one 0 as on phones (the game
// steers with pointer 0), and the mouse is one more pointer.
#include "platform/input/steer_controls.h"
#include "platform/window/window.h"

namespace rt {

void Window::Pointer(PointerSlots::Id id, int phase, float x, float y) {
    const int slot = phase == kDown ? pointers_.Claim(id) : pointers_.Find(id);
    if (slot < 0) return;  // more pointers than we track, or one we never saw go down
    pointerX_[slot] = x;
    pointerY_[slot] = y;
    if (phase == kUp) pointers_.Release(slot);
    // Whoever holds pointer 0 keeps the keys and controllers from pressing it too.
    if (controls_ && slot == 0 && phase != kMove) controls_->SetPointerBusy(phase == kDown);
    if (touch_) touch_(slot, phase, x, y);
}

}  // namespace rt
