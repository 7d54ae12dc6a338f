#pragma once
// Pointer numbers as a phone gives them: the first pointer down is 0, each further one takes
// the lowest free number, and a number comes back when its pointer lifts. The mouse is one
// more pointer, so on a touchscreen the first finger is 0 (the one the game steers with)
// unless the mouse button already holds it, and the mouse takes 1 while a finger holds 0.
#include <cstdint>

#include "platform/input/touch.h"

namespace rt {

class PointerSlots {
  public:
    // A pointer: the mouse, or a touch by the platform's own finger id.
    struct Id {
        bool mouse = false;
        int64_t finger = 0;
    };
    static Id Mouse() { return {true, 0}; }
    static Id Finger(int64_t id) { return {false, id}; }

    // The number of a pointer going down; -1 when it is down already or all numbers are taken.
    int Claim(Id p);
    // The number of a pointer that is down; -1 for one that never went down.
    int Find(Id p) const;
    void Release(int slot);
    bool held(int slot) const { return slot >= 0 && slot < kMaxFingers && used_[slot]; }
    bool mouseDown() const { return Find(Mouse()) >= 0; }

  private:
    Id ids_[kMaxFingers] = {};
    bool used_[kMaxFingers] = {};
};

}  // namespace rt
