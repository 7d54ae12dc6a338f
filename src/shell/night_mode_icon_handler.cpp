#include "shell/night_mode_icon_handler.h"

#include "challenges/canvas_background.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "shell/dynamic_fog_night_mode_handler.h"

using LM = ListenerManager;

bool NightModeIconHandler::NightModeEnabled() {
    return Saved::NightModeEnabled.Get();
}

void NightModeIconHandler::NightModeEnabled(bool on) {
    if (NightModeEnabled() == on) return;
    Saved::NightModeEnabled.Set(on);
    Prefs::Save();
}

rt::Color NightModeIconHandler::colorSun() {
    // Taken from currentColor and not from the background's material, which DOChangeColor
    // overwrites with the night colour.
    return CanvasBackground::instance ? CanvasBackground::instance->currentColor
                                      : rt::Color::White();
}

void NightModeIconHandler::Awake() {
    instance = this;
}

void NightModeIconHandler::Start() {
    // Shown as stored, without switching it off and on: the store is never left with it off.
    if (NightModeEnabled()) {
        SetColorFog();
        LM::onNightMode->Invoke(true);
    }
    LM::onSceneLoaded->AddListener<&NightModeIconHandler::OnSceneLoaded>(this);
    StartRoutine(FollowTheBackground());
}

// The background colours the fog for the day when it starts and at every level change; the
// night colour is put back after it.
rt::Routine NightModeIconHandler::FollowTheBackground() {
    co_await rt::NextFrame();
    LM::onEndlessLevelChanged->AddListener<&NightModeIconHandler::OnEndlessLevelChanged>(this);
    if (NightModeEnabled()) ApplyFog();
}

void NightModeIconHandler::OnDestroy() {
    LM::onSceneLoaded->RemoveListener<&NightModeIconHandler::OnSceneLoaded>(this);
    LM::onEndlessLevelChanged->RemoveListener<&NightModeIconHandler::OnEndlessLevelChanged>(this);
    // A newer handler may have taken the slot in its Awake; then it stays.
    if (instance == this) instance = nullptr;
}

void NightModeIconHandler::OnClicked() {
    NightModeEnabled(!NightModeEnabled());
    SetColorFog();
    LM::onNightMode->Invoke(NightModeEnabled());
}

void NightModeIconHandler::SetColorFog() {
    if (image) image->glyph = NightModeEnabled() ? spriteNight : spriteSun;
    ApplyFog();
}

void NightModeIconHandler::ApplyFog() {
    if (auto* fog = DynamicForManagerNightModeHandler::instance)
        fog->DOChangeColor(NightModeEnabled() ? colorNight : colorSun());
}

void NightModeIconHandler::OnSceneLoaded() {
    LM::onNightMode->Invoke(NightModeEnabled());
    ApplyFog();
}
