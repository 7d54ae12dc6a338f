#include "shell/button_hide_decor.h"

#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "economy/upgrade_manager.h"
#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "publisher/quivra_kit_ab_testing.h"

using LM = ListenerManager;

bool ButtonHideDecor::isActivate() {
    return Saved::ButtonHideDecor.Get();
}

void ButtonHideDecor::Awake() {
    if (auto* b = gameObject()->GetComponent<rt::Button>())
        b->onClick.AddListener<&ButtonHideDecor::OnClicked>(this);
}

void ButtonHideDecor::OnEnable() {
    Apply();
}

void ButtonHideDecor::Apply() {
    UpgradeManager* u = UpgradeManager::instance;
    // With no manager or at upgrade level 0, the button hides itself and leaves the scenery
    // untouched.
    if (!u || u->level() == 0) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const bool on = isActivate();
    if (rt::SceneObject* decor = u->PREFAB_DECOR.get()) decor->SetActive(on);
    if (rt::SceneObject* no = imageNO.get()) no->SetActive(!on);
}

void ButtonHideDecor::OnClicked() {
    Saved::ButtonHideDecor.Set(!isActivate());
    Prefs::Save();
    Apply();
}

void ButtonHideDecor::OnUpdateWorldBuilder(int) {
    // Goes through the click path, so hidden scenery is shown again and the new choice is saved;
    // scenery already on stays on.
    if (!isActivate()) OnClicked();
}

void ButtonHideDecor::Start() {
    LM::onUpdateWorldBuilder->AddListener<&ButtonHideDecor::OnUpdateWorldBuilder>(this);
    subscribed_ = true;
    StartRoutine(LeaveWhenCohortKnown());
}

rt::Routine ButtonHideDecor::LeaveWhenCohortKnown() {
    while (!QuivraKitABTesting::instance) co_await rt::NextFrame();
    world().Destroy(gameObject());
}

void ButtonHideDecor::OnDestroy() {
    // An object destroyed before Start never subscribed, so it has nothing to remove.
    if (subscribed_ && LM::onUpdateWorldBuilder)
        LM::onUpdateWorldBuilder->RemoveListener<&ButtonHideDecor::OnUpdateWorldBuilder>(this);
}
