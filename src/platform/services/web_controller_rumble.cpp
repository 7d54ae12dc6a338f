// The browser's haptic device: the phone's vibration (navigator.vibrate), where there is one.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include "platform/services/controller_rumble.h"
#include "platform/services/log.h"

namespace rt {

namespace {

// Shared by the ControllerRumble methods below; Play does nothing until Open has found vibration
// support.
bool g_open = false;

// typeof lets the test run where navigator is not defined at all, and !! turns the function or
// undefined into a plain 1 or 0.
EM_JS(int, web_can_vibrate, (), { return typeof navigator != "undefined" && !!navigator.vibrate; });
EM_JS(void, web_vibrate, (int ms), {
    try {
        // A browser may throw here; the exception is dropped, since a missed vibration must not
        // interrupt the game.
        navigator.vibrate(ms);
    } catch (e) {
    }
});

// Each kind becomes a single pulse length in milliseconds, from 10 for a light impact to 120 for a
// failure. A value outside the enum gives 0.
int MillisecondsOf(HapticKind k) {
    switch (k) {
        case HapticKind::Success:
            return 40;
        case HapticKind::Failure:
            return 120;
        case HapticKind::LightImpact:
            return 10;
        case HapticKind::HeavyImpact:
            return 30;
    }
    return 0;
}

}  // namespace

bool ControllerRumble::Open() {
    g_open = web_can_vibrate() != 0;
    if (!g_open) log::Info("haptics: this browser cannot vibrate; haptic feedback is off");
    return g_open;
}

void ControllerRumble::Close() {
    g_open = false;
}

bool ControllerRumble::open() {
    return g_open;
}

void ControllerRumble::Play(HapticKind k) {
    if (g_open) web_vibrate(MillisecondsOf(k));
}

}  // namespace rt

#endif  // __EMSCRIPTEN__
