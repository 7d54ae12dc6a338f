/*
 * Finds a game controller that can rumble and turns each kind of feedback into a fixed pulse. The
 * open controller and the state of SDL's controller subsystem are globals shared by the static
 * methods, so Open must succeed before Play has an effect, and Close undoes both.
 */
#include "platform/services/controller_rumble.h"

#include <SDL.h>

#include <string>

#include "platform/services/log.h"

namespace rt {
namespace {

SDL_GameController* g_controller = nullptr;
bool g_subsystem = false;

// Strengths of the low and high frequency motors, from 0 to 0xffff, and the duration in
// milliseconds.
struct Pulse {
    Uint16 low, high;
    Uint32 ms;
};

Pulse PulseOf(HapticKind k) {
    switch (k) {
        case HapticKind::LightImpact:
            return {0x2000, 0x4000, 40};
        case HapticKind::HeavyImpact:
            return {0xc000, 0x8000, 90};
        case HapticKind::Success:
            return {0x4000, 0x9000, 120};
        default:
            return {0xffff, 0x6000, 200};
    }
}

}  // namespace

bool ControllerRumble::Open() {
    if (g_controller) return true;
    if (!g_subsystem) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            log::Info(std::string("haptics: no game controller support: ") + SDL_GetError());
            return false;
        }
        // Remembered separately from the controller, so that Close balances the SDL_InitSubSystem
        // even when no controller was opened.
        g_subsystem = true;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (!c) continue;
        if (SDL_GameControllerHasRumble(c)) {
            g_controller = c;
            log::Info(std::string("haptics: rumble of ") + SDL_GameControllerName(c));
            return true;
        }
        // Handles without rumble are released at once; at most one stays open.
        SDL_GameControllerClose(c);
    }
    log::Info("haptics: no game controller with rumble; haptic feedback is off");
    Close();
    return false;
}

void ControllerRumble::Close() {
    // The controller has to be closed while its subsystem is still running.
    if (g_controller) SDL_GameControllerClose(g_controller);
    g_controller = nullptr;
    if (g_subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    g_subsystem = false;
}

bool ControllerRumble::open() {
    return g_controller != nullptr;
}

void ControllerRumble::Play(HapticKind k) {
    if (!g_controller) return;
    const Pulse p = PulseOf(k);
    SDL_GameControllerRumble(g_controller, p.low, p.high, p.ms);
}

}  // namespace rt
