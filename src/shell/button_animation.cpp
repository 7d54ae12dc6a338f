#include "shell/button_animation.h"

#include "core/listener_manager.h"
#include "level/haptic.h"
#include "platform/tween/shortcuts.h"

using LM = ListenerManager;

void ButtonAnimation::Awake() {
    defaultScale = transform()->localScale();
    if (!button) button = gameObject()->GetComponent<rt::Button>();
    if (button) button->onClick.AddListener<&ButtonAnimation::OnClicked>(this);
}

void ButtonAnimation::OnEnable() {
    press_.Kill();
}

void ButtonAnimation::OnDisable() {
    if (pressing_) {
        press_.Kill();
        Release(false);
    }
}

void ButtonAnimation::Start() {
    LM::onGameStart->AddListener<&ButtonAnimation::OnGameStart>(this);
    LM::onSceneLoaded->AddListener<&ButtonAnimation::OnGameOver>(this);
    LM::onGameOver->AddListener<&ButtonAnimation::OnGameOver>(this);
    LM::onSceneLoading->AddListener<&ButtonAnimation::OnGameOver>(this);
}

void ButtonAnimation::OnDestroy() {
    press_.Kill();
    if (button) button->onClick.RemoveListener<&ButtonAnimation::OnClicked>(this);
    LM::onGameStart->RemoveListener<&ButtonAnimation::OnGameStart>(this);
    LM::onSceneLoaded->RemoveListener<&ButtonAnimation::OnGameOver>(this);
    LM::onGameOver->RemoveListener<&ButtonAnimation::OnGameOver>(this);
    LM::onSceneLoading->RemoveListener<&ButtonAnimation::OnGameOver>(this);
}

void ButtonAnimation::SetButtonInteractable(bool on) {
    if (button) button->interactable = on;
}

void ButtonAnimation::SetInterectable() {
    SetButtonInteractable(true);
    if (rt::Graphic* g = button ? button->targetGraphic.get() : nullptr) g->raycastTarget = true;
    if (auto* g = gameObject()->GetComponent<rt::Image>()) g->raycastTarget = true;
}

void ButtonAnimation::SetNonInterectable() {
    SetButtonInteractable(false);
    if (rt::Graphic* g = button ? button->targetGraphic.get() : nullptr) g->raycastTarget = false;
    if (auto* g = gameObject()->GetComponent<rt::Image>()) g->raycastTarget = false;
}

void ButtonAnimation::OnClicked() {
    PlayHaptic(rt::HapticKind::LightImpact);
    // The resting scale is the one the button is pressed at: the menu shrinks its title
    // elements at the scene load, so the scale seen when this woke may be that hidden one.
    if (!pressing_) defaultScale = transform()->localScale();
    press_.Kill();
    LM::onClick->Invoke();
    rt::Transform* t = transform();
    t->SetLocalScale(defaultScale);
    press_ = rt::DOScale(t, defaultScale * kPressedScale, kHalfDuration)
                 .SetLoops(2, rt::LoopType::Yoyo)
                 .SetRealClock()
                 .OnStart([this] {
                     LM::doBlockTouch->Invoke(true);
                     SetNonInterectable();
                 })
                 .OnUpdate([] { LM::doBlockTouch->Invoke(true); })
                 .OnComplete([this] { Release(true); });
    pressing_ = true;
}

void ButtonAnimation::Release(bool completed) {
    pressing_ = false;
    press_ = {};
    LM::doBlockTouch->Invoke(false);
    SetInterectable();
    // A press stopped from outside leaves the scale to whoever stopped it.
    if (completed) transform()->SetLocalScale(defaultScale);
}

// The menu stops every tween of its elements when it scales them: a press stopped that way
// never completes, so the button lets go here instead of keeping touches blocked.
void ButtonAnimation::Update() {
    if (pressing_ && !press_.IsActive()) Release(false);
}
