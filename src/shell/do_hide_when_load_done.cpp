#include "shell/do_hide_when_load_done.h"

#include "core/animate.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "gameplay/game_manager.h"
#include "platform/runtime/world.h"

namespace {
constexpr int kGameScene = 1;
void BlockTouch(bool on) {
    ListenerManager::doBlockTouch->Invoke(on);
}
}  // namespace

rt::Color DoHideWhenLoadDone::SceneColor() {
    return Saved::NightModeEnabled.Get() ? rt::Color::Black() : rt::Color::White();
}

void DoHideWhenLoadDone::SetCanContinueAfterFade(bool value) {
    if (GameManager::instance) GameManager::instance->SetCanContinueAfterFade(value);
}

void DoHideWhenLoadDone::SetCanvasActive(bool on) {
    if (canvas) canvas->SetActive(on);
}

// One fade at a time: starting one stops the last, as killing the cover's tweens does.
void DoHideWhenLoadDone::Play(rt::Routine r) {
    StopRoutine(fade_);
    fade_ = StartRoutine(std::move(r));
}

void DoHideWhenLoadDone::LateUpdate() {
    // Keys and controllers tap without aiming at the cover: the first run must not start
    // unseen under it.
    if (firstCover_) BlockTouch(true);
    if (image) image->color = c;
    if (title) {
        rt::Color t = title->color;
        t.a = firstCover_ ? c.a : 0.0f;
        title->color = t;
        title->gameObject()->SetActive(firstCover_);
    }
}

void DoHideWhenLoadDone::Start() {
    StartRoutine(FirstStart());
}

rt::Routine DoHideWhenLoadDone::FirstStart() {
    SetCanvasActive(true);
    co_await rt::NextFrame();
    c = rt::Color::Black();
    auto& scenes = world().scenes();
    while (scenes.activeSceneIndex() != kGameScene) {
        SetCanvasActive(true);
        c = rt::Color::Black();
        co_await rt::NextFrame();
    }
    for (int i = 0; i < 3; ++i) co_await rt::NextFrame();
    c = rt::Color::Black();
    co_await rt::WaitRealSeconds(firstFadeDelay);
    co_await Animate(firstFadeDuration, Ease::OutQuad, true, [this](float k) { c.a = 1.0f - k; });
    firstCover_ = false;
    SetCanvasActive(false);
    BlockTouch(false);
    c = rt::Color::White();
    ListenerManager::onSceneLoading->AddListener<&DoHideWhenLoadDone::OnSceneLoading>(this);
    ListenerManager::onSceneLoaded->AddListener<&DoHideWhenLoadDone::OnSceneLoaded>(this);
    listening_ = true;
}

void DoHideWhenLoadDone::OnSceneLoading() {
    SetCanvasActive(true);
    StopRoutine(fade_);
    c = SceneColor();
    c.a = 0;
    ListenerManager::onAnimFadeInStart->Invoke();
    SetCanContinueAfterFade(false);
    Play(FadeIn());
}

rt::Routine DoHideWhenLoadDone::FadeIn() {
    co_await Animate(fadeDuration, Ease::Linear, true, [this](float k) {
        c.a = k;
        // Repeated on each step, so touches stay blocked even if other code releases them during
        // the fade.
        BlockTouch(true);
    });
    ListenerManager::onAnimFadeInEnd->Invoke();
    SetCanContinueAfterFade(true);
}

void DoHideWhenLoadDone::OnSceneLoaded() {
    SetCanvasActive(true);
    StopRoutine(fade_);
    if (c.a < 1) {
        // The new run must not lay its road before the cover is opaque: the end of a fade-in
        // takes every platform off the road.
        SetCanContinueAfterFade(false);
        Play(CompleteFadeIn());
    } else
        DOFadeOut();
}

rt::Routine DoHideWhenLoadDone::CompleteFadeIn() {
    // The remaining fade keeps its usual speed: from an alpha of 0.4, the missing 0.6 takes 0.6 *
    // 0.5 = 0.3.
    const float from = c.a;
    co_await Animate((1.0f - from) * fadeDuration, Ease::Linear, true, [this, from](float k) {
        c.a = from + (1.0f - from) * k;
        BlockTouch(true);
    });
    BlockTouch(true);
    c.a = 1;
    ListenerManager::onAnimFadeInEnd->Invoke();
    SetCanContinueAfterFade(true);
    // Must stay the last statement: DOFadeOut stops fade_, which is this very routine.
    DOFadeOut();
}

void DoHideWhenLoadDone::DOFadeOut() {
    // Reads the night setting again, so a change made under the cover gives the right colour, and
    // sets the alpha back to opaque.
    c = SceneColor();
    StopRoutine(fade_);
    ListenerManager::onAnimFadeOutStart->Invoke();
    BlockTouch(true);
    Play(FadeOut());
}

rt::Routine DoHideWhenLoadDone::FadeOut() {
    co_await rt::WaitRealSeconds(holdBeforeFadeOut);
    co_await Animate(fadeDuration, Ease::Linear, true, [this](float k) {
        c.a = 1.0f - k;
        BlockTouch(true);
    });
    c.a = 0;
    ListenerManager::onAnimFadeOutEnd->Invoke();
    SetCanvasActive(false);
    // Touches come back only here; a fade-out stopped earlier leaves them blocked until a later
    // one finishes.
    BlockTouch(false);
}
