/*
 * Keeps one shown flag, which Apply copies into the canvas group's opacity, interaction and touch
 * blocking.
 */
#include "shell/quit_confirm.h"

#include "platform/runtime/world.h"

void QuitConfirm::Awake() {
    instance = this;
    Apply();
}

void QuitConfirm::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void QuitConfirm::Show() {
    shown_ = true;
    Apply();
}

void QuitConfirm::Hide() {
    shown_ = false;
    Apply();
}

void QuitConfirm::Quit() {
    Hide();
    // Listeners get the quit event before the world is told to quit.
    world().onApplicationQuit.Invoke();
    world().Quit();
}

void QuitConfirm::Apply() {
    if (!canvasGroup) return;
    canvasGroup->alpha = shown_ ? 1.0f : 0.0f;
    canvasGroup->interactable = shown_;
    canvasGroup->blocksTouches = shown_;
}
