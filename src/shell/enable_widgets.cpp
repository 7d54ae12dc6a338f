/*
 * Three small components that each do one thing from a lifecycle callback; the label one also
 * holds a subscription from Start until OnDestroy.
 */
#include "shell/enable_widgets.h"

#include "core/listener_manager.h"
#include "core/tb_utils.h"
#include "platform/ui/text.h"

void DIsableObjectIfEnable::OnEnable() {
    if (objectToDisable) objectToDisable->SetActive(false);
}

void DisableIfOlddevice::OnEnable() {
    // Written both ways: on a device that isn't old this switches the effect on.
    if (script) script->SetEnabled(!TBUtils::isOldDevice());
}

void ResetTextWhenSceneLoaded::Start() {
    ListenerManager::onSceneLoaded->AddListener<&ResetTextWhenSceneLoaded::OnSceneLoaded>(this);
}

void ResetTextWhenSceneLoaded::OnDestroy() {
    ListenerManager::onSceneLoaded->RemoveListener<&ResetTextWhenSceneLoaded::OnSceneLoaded>(this);
}

void ResetTextWhenSceneLoaded::OnSceneLoaded() {
    if (auto* t = gameObject()->GetComponent<rt::Text>()) t->text.clear();
}
