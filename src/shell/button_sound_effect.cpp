/*
 * Both a press and the short routine run from start end in ShowMark, which rereads SoundManager
 * instead of keeping a copy of the setting.
 */
#include "shell/button_sound_effect.h"

#include "core/listener_manager.h"
#include "shell/sound_manager.h"

void ButtonFX::Start() {
    start_ = StartRoutine(WaitThenShow());
}

void ButtonFX::OnDisable() {
    // Ends the wait if the object is disabled before the mark was first drawn.
    StopRoutine(start_);
}

rt::Routine ButtonFX::WaitThenShow() {
    while (!SoundManager::instance && !ListenerManager::instance) co_await rt::NextFrame();
    co_await rt::NextFrame();
    ShowMark();
}

void ButtonFX::ShowMark() {
    if (imageNO) imageNO->SetActive(!SoundManager::isActivate());
}

void ButtonFX::OnClicked() {
    SoundManager::SetActivate(!SoundManager::isActivate());
    ShowMark();
}
