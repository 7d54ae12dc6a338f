#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/application.h"
#include "app/options.h"
#include "platform/services/log.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

int PrintPrefs(const std::string& dataDir, const std::vector<PrefAssignment>& set) {
    rt::PreferenceStore store(Application::PrefsPath(dataDir));
    if (!set.empty()) {
        Application::Apply(store, set);
        store.Save();
    }
    for (auto& [key, value] : store.all()) {
        if (auto* i = std::get_if<int>(&value)) {
            std::printf("%s\tint\t%d\n", key.c_str(), *i);
        } else if (auto* f = std::get_if<float>(&value)) {
            std::printf("%s\tfloat\t%.9g\n", key.c_str(), double(*f));
        } else {
            std::printf("%s\tstring\t%s\n", key.c_str(), std::get<std::string>(value).c_str());
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseOptions(argc, argv, o, error)) {
        std::fprintf(stderr, "pogward: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (o.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir)) {
        std::fprintf(stderr, "pogward: cannot use data folder '%s': %s\n", dataDir.c_str(),
                     ec ? ec.message().c_str() : "not a folder");
        return 1;
    }
    if (o.printPrefs) return PrintPrefs(dataDir, o.setPrefs);

    rt::log::OpenFile(dataDir + "/pogward.log");
    const bool paced = !o.headless;
    if (!o.headless) std::fputs("pogward: no window in this build yet; running headless\n", stderr);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    AppConfig cfg;
    cfg.dataDir = dataDir;
    cfg.fps = o.fps;
    cfg.seed = o.seed.value_or(1);
    cfg.apiLevel = o.apiLevel;
    cfg.kit.cohort = o.cohort;
    cfg.kit.ads = o.ads;
    cfg.kit.watchVideos = o.watchVideos;
    cfg.setPrefs = o.setPrefs;
    {
        Application app(cfg);
        auto next = std::chrono::steady_clock::now();
        const auto frame = std::chrono::duration<double>(app.step());
        while (!g_stop && !app.world().quitRequested &&
               (o.seconds < 0 || app.world().clock().realTime + 1e-9 < o.seconds)) {
            app.Step();
            if (paced) {
                next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
                std::this_thread::sleep_until(next);
            }
        }
    }
    rt::log::CloseFile();
    return 0;
}
