#pragma once
// The desktop's haptic device: the rumble of a connected game controller.
#include "platform/services/haptics.h"

namespace rt {

class ControllerRumble {
  public:
    // Opens the first connected game controller that can rumble; false when there is none.
    static bool Open();
    static void Close();
    static bool open();
    // A short rumble shaped by the kind of feedback; nothing without a controller.
    static void Play(HapticKind k);
};

}  // namespace rt
