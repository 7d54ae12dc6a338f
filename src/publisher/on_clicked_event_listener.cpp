#include "publisher/on_clicked_event_listener.h"

#include "platform/runtime/scene_object.h"
#include "publisher/event_manager.h"

void OnClickedEventListener::Start() {
    if (!button) return;
    button->AddListener<&OnClickedEventListener::OnClicked>(this);
    subscribed_ = true;
    EventManager::OnClicked(gameObject()->name);
}

void OnClickedEventListener::OnClicked() {
    EventManager::OnClicked(gameObject()->name);
}

void OnClickedEventListener::OnDestroy() {
    if (subscribed_ && button) button->RemoveListener<&OnClickedEventListener::OnClicked>(this);
}
