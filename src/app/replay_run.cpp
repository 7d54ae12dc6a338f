#include "app/replay_run.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/version.h"

Replay ReplayHeader(const AppConfig& cfg, const ChallengeOptions& challenge) {
    Replay r;
    r.game = Version();
    r.fps = cfg.fps;
    r.seed = cfg.seed;
    // A played window dates its rewards from the computer's clock; its replay starts the
    // simulated calendar at the moment it began.
    r.epoch = cfg.realWallClock
                  ? int64_t(std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count())
                  : (cfg.simulatedEpoch ? cfg.simulatedEpoch : Application::kSimulatedEpoch);
    r.width = cfg.device.screenWidth;
    r.height = cfg.device.screenHeight;
    r.dpi = cfg.device.dpi;
    r.apiLevel = cfg.apiLevel;
    r.canVibrate = cfg.device.canVibrate;
    r.language = cfg.language;
    r.cohort = cfg.kit.cohort;
    r.ads = cfg.kit.ads;
    r.watchVideos = cfg.kit.watchVideos;
    r.consent = cfg.kit.consentRequired;
    r.challenge = challenge.index;
    r.camera = int(challenge.camera);
    r.flags = cfg.flags;
    r.tape = std::make_shared<rt::InputTape>(1.0 / cfg.fps);
    return r;
}

AppConfig ReplayConfig(const Replay& r, const std::string& dataDir) {
    AppConfig cfg;
    cfg.dataDir = dataDir;
    cfg.fps = r.fps;
    cfg.seed = r.seed;
    cfg.apiLevel = r.apiLevel;
    cfg.kit.cohort = r.cohort;
    cfg.kit.ads = r.ads;
    cfg.kit.watchVideos = r.watchVideos;
    cfg.kit.consentRequired = r.consent;
    for (auto& [key, value] : r.prefs) cfg.setPrefs.push_back({key, value});
    cfg.flags = r.flags;
    cfg.language = r.language;
    cfg.realWallClock = false;
    cfg.simulatedEpoch = r.epoch ? r.epoch : Application::kSimulatedEpoch;
    cfg.device.screenWidth = r.width;
    cfg.device.screenHeight = r.height;
    cfg.device.dpi = r.dpi;
    cfg.device.canVibrate = r.canVibrate;
    return cfg;
}

ChallengeOptions ReplayChallenge(const Replay& r) {
    ChallengeOptions c;
    c.index = r.challenge;
    c.camera = CHALLENGE_CAMERA(r.camera);
    return c;
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool ScratchFolder::Make(std::string& error) {
    std::error_code ec;
    std::string base = std::filesystem::temp_directory_path(ec).string();
    if (ec || base.empty()) base = "/tmp";
    std::string templ = base + "/pogward-replay-XXXXXX";
    if (!mkdtemp(templ.data())) {
        error = "cannot make a folder to play the replay in under " + base + ": " +
                std::strerror(errno);
        return false;
    }
    path_ = templ;
    return true;
}
