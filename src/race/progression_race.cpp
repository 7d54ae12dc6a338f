#include "race/progression_race.h"

#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "platform/runtime/scene_object.h"

namespace Tobrelle::Pogward::Race {

using LM = ListenerManager;

void ProgressionRace::Start() {
    StartRoutine(StartUp());
}

rt::Routine ProgressionRace::StartUp() {
    while (!LM::instance) co_await rt::NextFrame();
    Unsubscribe();
    LM::onSceneLoaded->AddListener<&ProgressionRace::OnSceneLoaded>(this);
    LM::onPlayerMove->AddListener<&ProgressionRace::DOUpdate>(this);
    if (auto* r = gameObject()->GetComponent<rt::RectTransform>()) {
        r->ForceUpdate();
        width = r->rect().w > 0 ? r->rect().w : r->sizeDelta().x;
    }
}

void ProgressionRace::OnDestroy() {
    Unsubscribe();
}

void ProgressionRace::Unsubscribe() {
    LM::onSceneLoaded->RemoveListener<&ProgressionRace::OnSceneLoaded>(this);
    LM::onPlayerMove->RemoveListener<&ProgressionRace::DOUpdate>(this);
}

// Not clamped: past the finish the marker runs on past the bar's end, as the ball does.
void ProgressionRace::DOUpdate(rt::Vec3 ballPosition) {
    progressionPourcent = ballPosition.z / GlobalVariable::distZEnd();
    if (playerImage)
        playerImage->SetAnchoredPosition(
            {progressionPourcent * width, playerImage->anchoredPosition().y});
}

void ProgressionRace::OnSceneLoaded() {
    progressionPourcent = 0;
    lastDistZ = 0;
    if (playerImage) playerImage->SetAnchoredPosition({0, playerImage->anchoredPosition().y});
}

}  // namespace Tobrelle::Pogward::Race
