#pragma once
// Haptic feedback when the device has it (bare tests have none).
#include "platform/services/haptics.h"
#include "platform/services/services.h"

inline void PlayHaptic(rt::HapticKind k) {
    if (rt::Haptics* h = rt::Services::Get().haptics) h->Play(k);
}
