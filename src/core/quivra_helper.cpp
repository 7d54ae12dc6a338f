/*
 * Sets up the screen, restores the frame rate after pause and focus changes, and saves preferences
 * at the points where they could be lost. The first living instance hooks the application events
 * in Awake; a later one marks itself with duplicate_ so that its Start does nothing.
 */
#include "core/quivra_helper.h"

#include "core/saved_state.h"
#include "core/tb_utils.h"
#include "platform/runtime/world.h"

void QuivraHelper::Awake() {
    Saved::GAME_OVER_COUNT_PROGRESSION.Delete();
    if (instance && instance != this && instance->alive()) {
        duplicate_ = true;
        world().Destroy(gameObject());
        return;
    }
    if (hider) hider->SetActive(true);
    gameObject()->DontDestroyOnLoad();
    instance = this;
    rt::World& w = world();
    w.onApplicationPause.AddListener<&QuivraHelper::OnApplicationPause>(this);
    w.onApplicationFocus.AddListener<&QuivraHelper::OnApplicationFocus>(this);
    w.onApplicationQuit.AddListener<&QuivraHelper::OnApplicationQuit>(this);
}

void QuivraHelper::Start() {
    if (duplicate_) return;
    TBUtils::SetQualityScreen();
}

void QuivraHelper::OnApplicationPause(bool paused) {
    StartRoutine(AfterPause(paused));
}
void QuivraHelper::OnApplicationFocus(bool) {
    StartRoutine(AfterFocus());
}
void QuivraHelper::OnApplicationQuit() {
    Prefs::Save();
}

rt::Routine QuivraHelper::AfterPause(bool paused) {
    // Saving comes before the wait, so it does not depend on another frame arriving while paused.
    if (paused) Prefs::Save();
    co_await rt::NextFrame();
    TBUtils::SetFrameRate();
}

rt::Routine QuivraHelper::AfterFocus() {
    co_await rt::NextFrame();
    TBUtils::SetFrameRate();
}

void QuivraHelper::OnDestroy() {
    Prefs::Save();
    // A duplicate being destroyed must leave the first instance registered.
    if (instance == this) instance = nullptr;
}
