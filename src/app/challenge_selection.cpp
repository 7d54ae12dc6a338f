#include "app/challenge_selection.h"

#include <cstdlib>

#include "challenges/challenge.h"
#include "gameplay/game_manager.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"

void ChallengeSelection::Install(rt::World& world, const ChallengeOptions& o) {
    if (o.index < 0) return;
    rt::SceneObject* obj = world.CreateObject("ChallengeSelection");
    obj->DontDestroyOnLoad();
    obj->AddComponent<ChallengeSelection>()->options = o;
}

bool ChallengeSelection::Pending() {
    ChallengeSelection* s = instance_;
    return s && s->launchedForLoad_ != s->world().scenes().loadCount();
}

void ChallengeSelection::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void ChallengeSelection::Update() {
    const int load = world().scenes().loadCount();
    if (launchedForLoad_ == load) return;
    Challenge* ch = Challenge::instance;
    // The grid is built at the controller's start; the run controller must be there to hear it,
    // and the menu too (its labels show the rule): once the start-up's camera move is over,
    // every object of the scene has started.
    if (!ch || ch->levels.size() <= size_t(options.index) || !GameManager::instance ||
        !GameManager::instance->canContinueStart)
        return;
    launchedForLoad_ = load;
    if (ch->LaunchChallengeAt(options.index, options.camera))
        ++launches;
    else
        rt::log::Warning("challenge " + std::to_string(options.index) + " could not be launched");
}
