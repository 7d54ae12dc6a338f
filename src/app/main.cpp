#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/application.h"
#include "app/options.h"
#include "app/session.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/pref_codec.h"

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
    for (auto& [key, value] : store.all())
        std::printf("%s\t%s\t%s\n", key.c_str(), rt::PrefTypeName(value),
                    rt::PrefValueText(value).c_str());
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
    Session session(o.run);
    if (!session.Prepare(error)) {
        std::fprintf(stderr, "pogward: %s\n", error.c_str());
        return 2;
    }
    std::string dirError;
    const std::optional<std::string> dir = rt::PrepareDataDir(o.dataDir, &dirError);
    if (!dir) {
        std::fprintf(stderr, "pogward: %s\n", dirError.c_str());
        return 1;
    }
    const std::string& dataDir = *dir;
    if (o.printPrefs) return PrintPrefs(dataDir, o.setPrefs);

    const bool paced = !o.headless;
    if (!o.headless) std::fputs("pogward: no window in this build yet; running headless\n", stderr);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    int status = 0;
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
        session.Attach(app, cfg.seed);
        auto next = std::chrono::steady_clock::now();
        const auto frame = std::chrono::duration<double>(app.step());
        while (!g_stop && !app.world().quitRequested && !session.Done() &&
               (o.seconds < 0 || app.world().clock().realTime + 1e-9 < o.seconds)) {
            app.Step();
            if (paced) {
                next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
                std::this_thread::sleep_until(next);
            }
        }
        if (!session.Finish(app)) status = 1;
    }
    return status;
}
