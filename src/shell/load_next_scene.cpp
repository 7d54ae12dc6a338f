/*
 * Loads a scene in the background and holds back its activation until LaunchNextScene is called,
 * which may even come before Start has begun the load.
 */
#include "shell/load_next_scene.h"

#include <cstdio>

#include "core/global_variable.h"
#include "core/tb_utils.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"

void LoadNextScene::Awake() {
    _async.reset();
    TBUtils::InitFrameRate();
}

void LoadNextScene::Start() {
    char line[64];
    std::snprintf(line, sizeof line, "------- START ------%g",
                  double(rt::Time::realtimeSinceStartup()));
    rt::log::Info(line);
    _async = world().scenes().LoadSceneAsync(sceneNumber);
    // Set right after the load begins, or the scene could activate by itself once loaded.
    _async->allowSceneActivation = false;
}

void LoadNextScene::LaunchNextScene() {
    StartRoutine(Activate());
}

rt::Routine LoadNextScene::Activate() {
    while (!_async) co_await rt::NextFrame();
    TBUtils::InitFrameRate();
    co_await rt::NextFrame();
    GlobalVariable::StartPerfectManager();
    _async->allowSceneActivation = true;
}
