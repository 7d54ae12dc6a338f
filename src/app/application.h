#pragma once
// One whole game world: services, preference store, publisher kit, scenes. Creating one
// starts the game from scene 0; destroying it saves and tears everything down, statics
// included, so the next one (the next test) starts fresh.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/publisher_kit/publisher_kit.h"
#include "platform/runtime/world.h"
#include "platform/services/device_info.h"
#include "platform/storage/pref_codec.h"
#include "platform/storage/preference_store.h"

namespace rt {
class AnalyticsSink;
class DesktopServices;
}  // namespace rt

struct AppConfig {
    std::string dataDir;  // empty: no files; the store lives in memory only
    int fps = 60;
    uint64_t seed = 1;
    int apiLevel = 33;
    rt::StandInKitOptions kit;
    std::vector<PrefAssignment> setPrefs;             // stored (and saved) before start-up
    std::vector<std::pair<std::string, bool>> flags;  // Debug build flags switched for this run
    rt::AnalyticsSink* analytics = nullptr;           // replaces the data folder's analytics log
    rt::DeviceInfo device;                            // its apiLevel is taken from apiLevel above
    std::string language = "en";                      // of the translated texts
    std::string translationsDir;                      // empty: the game's own assets folder
    // Dates from the computer's clock (a played window); otherwise from the simulated one,
    // starting at kSimulatedEpoch, so headless runs repeat exactly.
    bool realWallClock = false;
    int64_t simulatedEpoch = 0;  // where the simulated calendar starts; 0: kSimulatedEpoch
    std::string noSaveReason;    // not empty: play without saving, for this reason
    // Replaces the game scene's builder (tests put their own objects in it).
    std::function<void(rt::World&)> gameScene;
};

class Application {
  public:
    // 2026-01-01 00:00:00 UTC, in seconds since 1970.
    static constexpr int64_t kSimulatedEpoch = 1767225600;
    explicit Application(AppConfig config = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static std::string PrefsPath(const std::string& dataDir);
    // Where the translation tables are: the installed share folder, the sources from a build
    // tree, else ./assets.
    static std::string DefaultTranslationsDir();
    static void Apply(rt::PreferenceStore& store, const std::vector<PrefAssignment>& prefs);

    rt::World& world() { return *world_; }
    rt::PreferenceStore& prefs() { return *prefs_; }
    rt::DeviceInfo& device() { return *device_; }
    rt::StandInPublisherKit& kit() { return *kit_; }
    double step() const { return 1.0 / config_.fps; }
    // Every stored value as it was before the game's first line ran (a replay starts there).
    const rt::PrefMap& startPrefs() const { return startPrefs_; }

    // One frame on the fixed real step.
    void Step();
    // Frames until `seconds` more of real time have passed.
    void StepSeconds(double seconds);
    // Frames until pred() holds; false when it did not within maxFrames.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }
    // The quit notice: listeners save; the world stays until destruction.
    void Quit();

  private:
    AppConfig config_;
    std::unique_ptr<rt::DesktopServices> desktop_;      // with a data folder
    std::unique_ptr<rt::PreferenceStore> memoryPrefs_;  // without one
    rt::DeviceInfo memoryDevice_;
    rt::PreferenceStore* prefs_ = nullptr;
    rt::DeviceInfo* device_ = nullptr;
    std::unique_ptr<rt::StandInPublisherKit> kit_;
    std::unique_ptr<rt::World> world_;
    rt::PrefMap startPrefs_;
    bool quit_ = false;
};
