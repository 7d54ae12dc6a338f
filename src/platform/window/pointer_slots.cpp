/*
 * Hands out small pointer numbers from a fixed table, where a used flag decides whether an entry's
 * id counts.
 */
#include "platform/window/pointer_slots.h"

namespace rt {

int PointerSlots::Find(Id p) const {
    for (int i = 0; i < kMaxFingers; ++i)
        if (used_[i] && ids_[i].mouse == p.mouse && (p.mouse || ids_[i].finger == p.finger))
            return i;
    return -1;
}

int PointerSlots::Claim(Id p) {
    if (Find(p) >= 0) return -1;
    // Scanning upward gives the lowest free number: with 0 and 2 held, the result is 1.
    for (int i = 0; i < kMaxFingers; ++i)
        if (!used_[i]) {
            used_[i] = true;
            ids_[i] = p;
            return i;
        }
    return -1;
}

void PointerSlots::Release(int slot) {
    if (held(slot)) used_[slot] = false;
}

}  // namespace rt
