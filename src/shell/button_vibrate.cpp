/*
 * Draws the haptics marks from the current setting at start and after each press. The setting
 * comes from the menu manager when there is one, otherwise from the device and SoundManager
 * together.
 */
#include "shell/button_vibrate.h"

#include "platform/runtime/world.h"
#include "platform/services/device_info.h"
#include "platform/services/services.h"
#include "shell/canvas_menu_manager.h"
#include "shell/sound_manager.h"

namespace {
// Whether the device can vibrate at all (true in a bare world without device information).
bool CanVibrate() {
    const rt::DeviceInfo* d = rt::Services::Get().device;
    return !d || d->canVibrate;
}
bool VibrationActivated() {
    if (CanvasMenuManager* m = CanvasMenuManager::instance) return m->isVibrationActivated();
    return CanVibrate() && SoundManager::isVibrationActivate();
}
}  // namespace

void ButtonVibrate::Start() {
    SetVisibility();
    SoundManager::ApplyHapticsSwitch();
    // Comes last: SetInvisible asks the world to destroy the toggle, so nothing here should touch
    // it afterwards.
    if (!CanVibrate()) SetInvisible();
}

void ButtonVibrate::SetVisibility() {
    const bool on = VibrationActivated();
    if (vibrateLeft) vibrateLeft->gameObject()->SetActive(on);
    if (vibrateRight) vibrateRight->gameObject()->SetActive(on);
}

void ButtonVibrate::SetInvisible() {
    if (phone) phone->transform()->SetLocalScale({0, 0, 0});
    // Without an assigned parent the component's own object is removed instead.
    rt::SceneObject* p = parent ? parent.get() : gameObject();
    p->transform().SetLocalScale({0, 0, 0});
    p->SetActive(false);
    world().Destroy(p);
}

void ButtonVibrate::OnClicked() {
    SoundManager::FlipVibration();
    SetVisibility();
}
