#include "race/button_switch_mode.h"

#include <utility>

#include "core/accessibility.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/shortcuts.h"

namespace Tobrelle::Pogward::Race {

using LM = ListenerManager;

void ButtonSwitchMode::Awake() {
    instance = this;
}

void ButtonSwitchMode::OnDestroy() {
    tweenerBounce.Kill();
    // A button that awoke later has taken over the pointer and must keep it.
    if (instance == this) instance = nullptr;
}

void ButtonSwitchMode::Start() {
    StartRoutine(AnnounceStoredMode());
}

// Every listener starts in the stored mode, whatever order they were created in.
rt::Routine ButtonSwitchMode::AnnounceStoredMode() {
    while (!LM::instance) co_await rt::NextFrame();
    ShowMode();
    LM::onRaceModeClicked->Invoke(GlobalVariable::isRaceMode());
}

void ButtonSwitchMode::OnClicked() {
    GlobalVariable::isRaceMode(!GlobalVariable::isRaceMode());
    Prefs::Save();  // the player's choice, kept at once
    ShowMode();
    LM::onRaceModeClicked->Invoke(GlobalVariable::isRaceMode());
}

void ButtonSwitchMode::ShowMode() {
    const bool race = GlobalVariable::isRaceMode();
    for (auto [label, on] : {std::pair{levelsLabel.get(), !race}, std::pair{raceLabel.get(), race}})
        if (label) {
            label->color.a = on ? 1.0f : 0.35f;
            label->fontStyle = on ? rt::FontStyle::Underline : rt::FontStyle::Normal;
        }
}

void ButtonSwitchMode::Show() {
    rt::CanvasGroup* g = canvasGroup.get();
    // A fade-out still running would switch the object off again when it completes.
    if (g) rt::DOKill(g);
    gameObject()->SetActive(true);
    if (!g) return;
    rt::DOFloat(g, &g->alpha, 1.0f, 0.3f);
    g->interactable = true;
    g->blocksTouches = true;
}

void ButtonSwitchMode::Hide() {
    rt::CanvasGroup* g = canvasGroup.get();
    if (!g) {
        gameObject()->SetActive(false);
        return;
    }
    rt::DOKill(g);
    // Presses are refused from the start of the fade, not from its end.
    g->interactable = false;
    g->blocksTouches = false;
    rt::DOFloat(g, &g->alpha, 0.0f, 0.3f).OnComplete([this] { gameObject()->SetActive(false); });
}

void ButtonSwitchMode::OnEnable() {
    DOAnimationBounce();
}

void ButtonSwitchMode::OnDisable() {
    tweenerBounce.Kill();
    transform()->SetLocalScale(rt::Vec3::One());
}

// 2 s of rest, then eight quick swells there and back (0.4 s), over and over.
void ButtonSwitchMode::DOAnimationBounce() {
    tweenerBounce.Kill();
    rt::SceneObject* t = textToBounce.get();
    if (!t) return;
    t->transform().SetLocalScale(rt::Vec3::One());
    if (Accessibility::ReducedMotion()) return;  // the label stays still
    tweenerBounce = rt::DOScale(&t->transform(), 1.1f, 0.05f)
                        .SetDelay(2.0f)
                        .SetLoops(8, rt::LoopType::Yoyo)
                        .OnComplete([this] { DOAnimationBounce(); });
}

}  // namespace Tobrelle::Pogward::Race
