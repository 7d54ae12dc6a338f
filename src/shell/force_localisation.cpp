#include "shell/force_localisation.h"

#include "core/saved_state.h"
#include "platform/runtime/scene_object.h"
#include "shell/tb_localization_manager.h"

void ForceLocalisation::Start() {
    if (!text) text = gameObject()->GetComponent<rt::Text>();
    if (THERM.empty() || !text) return;
    translation = Saved::THERM.Get(THERM);
    text->text = translation;
    StartRoutine(ShowThenRefresh());
}

rt::Routine ForceLocalisation::ShowThenRefresh() {
    co_await rt::WaitRealSeconds(kRefreshDelay);
    // The front gives "" for an unknown term: that is the facility's "nothing", so the cache
    // keeps what it had rather than being wiped.
    std::string found = TBLocalizationManager::Translate(THERM);
    if (found.empty()) co_return;
    translation = found;
    Saved::THERM.Set(THERM, translation);
    if (text) text->text = translation;
}
