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

void ChallengeSelection::Update() {
    const int load = world().scenes().loadCount();
    if (launchedForLoad_ == load) return;
    Challenge* ch = Challenge::instance;
    // The grid is built at the controller's start; the run controller must be there to hear it.
    if (!ch || ch->levels.size() <= size_t(options.index) || !GameManager::instance) return;
    launchedForLoad_ = load;
    if (ch->LaunchChallengeAt(options.index, options.camera))
        ++launches;
    else
        rt::log::Warning("challenge " + std::to_string(options.index) + " could not be launched");
}
