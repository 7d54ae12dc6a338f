#include "core/listener_manager.h"

#include "core/tb_utils.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"

void ListenerManager::InitListeners() {
    // Every pooled platform, pickup and bot may subscribe the first time it is shown, mid-run.
    constexpr size_t kListenersPerEvent = 192;
#define LM_INIT(field, Class, ...)     \
    field = std::make_unique<Class>(); \
    field->Reserve(kListenersPerEvent);
    LISTENER_MANAGER_EVENTS(LM_INIT)
#undef LM_INIT
}

void ListenerManager::Awake() {
    // A second bus (the loading scene loaded again) would wipe every listener and hook the
    // scene notification twice; the first one stays in charge.
    if (instance && instance != this && instance->alive()) {
        rt::log::Warning("ListenerManager: a second bus was created; it removes itself");
        world().Destroy(gameObject());
        return;
    }
    gameObject()->DontDestroyOnLoad();
    InitListeners();
    instance = this;
    world().scenes().sceneLoaded.AddListener<&ListenerManager::OnLevelFinishedLoading>(this);
}

void ListenerManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ListenerManager::OnLevelFinishedLoading(int) {
    onSceneLoaded->Invoke();
    TBUtils::SetFrameRate();
}
