#include "app/application.h"

#include <cmath>
#include <filesystem>

#include "app/asset_paths.h"
#include "app/static_state.h"
#include "app/window_memory.h"
#include "core/debug.h"
#include "core/util.h"
#include "economy/first_start_date.h"
#include "platform/services/desktop_services.h"
#include "platform/services/services.h"
#include "scenes/game_scene.h"
#include "scenes/loading_scene.h"

std::string Application::PrefsPath(const std::string& dataDir) {
    return dataDir + "/prefs";  // where the desktop services keep it
}

std::string Application::DefaultTranslationsDir() {
    return AssetPaths::AssetsDir() + "/translations";
}

void Application::Apply(rt::PreferenceStore& store, const std::vector<PrefAssignment>& prefs) {
    for (auto& p : prefs) {
        // The type held by the variant picks the setter; whatever is neither int nor float is read
        // as a string.
        if (auto* i = std::get_if<int>(&p.value))
            store.SetInt(p.key, *i);
        else if (auto* f = std::get_if<float>(&p.value))
            store.SetFloat(p.key, *f);
        else
            store.SetString(p.key, std::get<std::string>(p.value));
    }
}

Application::Application(AppConfig config) : config_(std::move(config)) {
    if (config_.fps < 1) config_.fps = 60;
    ResetGameStatics();
    for (auto& [name, on] : config_.flags) Debug::SetFlag(name, on);
    Util::Seed(config_.seed);
    // Dates (the shop's first start) follow the simulated clock unless the player is
    // watching: a headless or offscreen run then writes the same store every time.
    if (config_.realWallClock) {
        FirstStartDate::now = [] { return FirstStartDate::Clock::now(); };
    } else {
        const int64_t epoch = config_.simulatedEpoch ? config_.simulatedEpoch : kSimulatedEpoch;
        FirstStartDate::now = [this, epoch] {
            const double t = world_ ? world_->clock().realTime : 0.0;
            return FirstStartDate::Clock::time_point(std::chrono::seconds(epoch)) +
                   std::chrono::duration_cast<FirstStartDate::Clock::duration>(
                       std::chrono::duration<double>(t));
        };
    }
    config_.device.apiLevel = config_.apiLevel;

    auto& services = rt::Services::Get();
    services = rt::Services{};
    if (!config_.dataDir.empty()) {
        rt::DesktopServicesConfig dc;
        dc.dataDir = config_.dataDir;
        dc.device = config_.device;
        dc.language = config_.language;
        dc.translationsDir =
            config_.translationsDir.empty() ? DefaultTranslationsDir() : config_.translationsDir;
        desktop_ = std::make_unique<rt::DesktopServices>(dc);
        desktop_->Install();
        prefs_ = &desktop_->prefs;
        if (!config_.noSaveReason.empty())
            prefs_->DisableSaving(config_.noSaveReason);
        else
            WindowMemoryFile::RemoveStaleTemporaries(config_.dataDir);  // as the store does
        device_ = &desktop_->device;
    } else {
        memoryPrefs_ = std::make_unique<rt::PreferenceStore>();
        memoryDevice_ = config_.device;
        prefs_ = memoryPrefs_.get();
        device_ = &memoryDevice_;
        services.prefs = prefs_;
        services.device = device_;
    }
    if (config_.analytics) services.analytics = config_.analytics;
    if (!config_.setPrefs.empty()) {
        Apply(*prefs_, config_.setPrefs);
        prefs_->Save();
    }
    startPrefs_ = prefs_->all();
    kit_ = std::make_unique<rt::StandInPublisherKit>(config_.kit);
    rt::PublisherKit::current = kit_.get();

    world_ = std::make_unique<rt::World>();
    world_->AddSystem(kit_.get());
    auto& scenes = world_->scenes();
    scenes.Register(LoadingScene::kBuildIndex, "Loading", &LoadingScene::Build);
    scenes.Register(GameScene::kBuildIndex, "Game",
                    config_.gameScene ? config_.gameScene : &GameScene::Build);
    scenes.LoadScene(LoadingScene::kBuildIndex);
}

// Listeners hear the quit notice while the world still exists. The kit leaves the world before
// both are destroyed, and desktop_ goes only after the final Save because prefs_ may point into
// it.
Application::~Application() {
    Quit();
    world_->RemoveSystem(kit_.get());
    world_.reset();  // the bootstrap object saves the store as it goes
    rt::PublisherKit::current = nullptr;
    prefs_->Save();
    rt::Services::Get() = rt::Services{};
    FirstStartDate::now = [] { return FirstStartDate::Clock::now(); };
    desktop_.reset();
    ResetGameStatics();
}

void Application::Step() {
    world_->Step(step());
}

void Application::StepSeconds(double seconds) {
    // Rounds to whole frames: at 60 fps, 0.5 s is 30 frames, 0.01 s is one and 0.008 s is none.
    const long frames = std::lround(seconds * config_.fps);
    for (long i = 0; i < frames; ++i) Step();
}

void Application::Quit() {
    if (quit_) return;
    // Set before the listeners run, so a nested call or the destructor's own call does not notify
    // them twice.
    quit_ = true;
    world_->onApplicationQuit.Invoke();
}
