#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include "app/application.h"
#include "app/automation.h"
#include "app/challenge_selection.h"
#include "app/options.h"
#include "app/replay_run.h"
#include "app/run_keeper.h"
#include "app/session.h"
#include "app/stop_signals.h"
#include "app/version.h"
#include "app/visible_run.h"
#include "app/window_memory.h"
#include "gameplay/ghost.h"
#include "platform/services/controller_rumble.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/data_lock.h"
#include "platform/storage/output_file.h"
#include "platform/storage/pref_codec.h"
#include "platform/window/screen.h"
#include "scenes/replay_mark.h"

namespace {

// 0 when everything printed reached stdout; else 1 with the reason (a full disk, a closed
// pipe), so `pogward --help > file` on a full disk does not pass for a success.
int StdoutWritten() {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "pogward: cannot write to standard output: %s\n",
                 std::strerror(errno ? errno : EIO));
    return 1;
}

// Prints what is on disk. Without --set-pref it only looks: a damaged store stays where it
// is and the command fails.
int PrintPrefs(const std::string& dataDir, const std::vector<PrefAssignment>& set) {
    const std::string path = Application::PrefsPath(dataDir);
    if (!set.empty()) {
        rt::PreferenceStore store(path);
        Application::Apply(store, set);
        if (!store.Save()) {
            std::fprintf(stderr, "pogward: --set-pref not stored: %s\n", store.saveError().c_str());
            return 1;
        }
    }
    rt::PreferenceStore disk(path, rt::PreferenceStore::Access::ReadOnly);
    if (!disk.loadError().empty()) {
        std::fprintf(stderr, "pogward: saved progress %s could not be read: %s\n", path.c_str(),
                     disk.loadError().c_str());
        return 1;
    }
    std::fputs(disk.PrintText().c_str(), stdout);
    return StdoutWritten();
}

// A window run without --seed plays a new road each time.
// A watched run is shown from a moment before its first touch.
constexpr double kWatchLeadIn = 1.5;

// A window run without --seed plays a new road each time.
uint64_t TimeSeed() {
    // The mask keeps the low 31 bits, so the seed lies between 0 and 2147483647.
    return uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) & 0x7fffffff;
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
        return StdoutWritten();
    }
    if (o.version) {
        std::printf("pogward %s\n", Version());
        return StdoutWritten();
    }
    if (!o.printPrefs && !CheckOptionCombination(o, error)) {
        std::fprintf(stderr, "pogward: %s\n", error.c_str());
        return 2;
    }
    Session session(o.run);
    Automation automation(o.automation);
    if (!session.Prepare(error) || !automation.Prepare(error)) {
        std::fprintf(stderr, "pogward: %s\n", error.c_str());
        return 2;
    }
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--screenshot", &o.display.screenshotFile}, {"--stats", &o.display.statsFile}};
    for (auto [opt, file] : outputs) {
        if (!file->empty() && !rt::CheckOutputPath(*file, &error)) {
            std::fprintf(stderr, "pogward: %s: %s\n", opt, error.c_str());
            return 2;
        }
    }
    // A replay plays in a folder of its own with the stored values it brings: the player's
    // progress, analytics and log are never touched.
    const Replay* replay = session.replay();
    ScratchFolder scratch;
    if (replay) {
        if (!scratch.Make(error)) {
            std::fprintf(stderr, "pogward: %s\n", error.c_str());
            return 1;
        }
        o.dataDir = scratch.path();
        o.display.windowWidth = replay->width, o.display.windowHeight = replay->height;
        o.display.windowGiven = true;
    }
    std::string dirError;
    const std::optional<std::string> dir = rt::PrepareDataDir(o.dataDir, &dirError);
    if (!dir) {
        std::fprintf(stderr, "pogward: %s\n", dirError.c_str());
        return 1;
    }
    const std::string& dataDir = *dir;
    // One game per data folder, or one would silently overwrite the other's progress; a lock
    // that cannot be made excludes no one, so it counts as held by someone else. A look at the
    // store needs no lock.
    rt::DataDirLock lock;
    std::string lockError;
    if ((!o.printPrefs || !o.setPrefs.empty()) && !lock.Acquire(dataDir, &lockError) &&
        (o.printPrefs || o.headless || o.display.offscreen)) {
        std::fprintf(stderr, "pogward: %s\n", lockError.c_str());
        return 2;
    }
    if (o.printPrefs) return PrintPrefs(dataDir, o.setPrefs);

    if (std::string line =
            MissingTranslationWarning(o.display.lang, Application::DefaultTranslationsDir());
        !line.empty())
        std::fprintf(stderr, "pogward: %s\n", line.c_str());
    StopSignals::Install();

    // A picture when we can have one; otherwise the same game, headless.
    VisibleRun visible;
    bool shown = false;
    if (!o.headless && !o.display.offscreen && !o.display.windowGiven)
        if (auto m = WindowMemoryFile::Load(dataDir)) {
            o.display.windowWidth = m->width, o.display.windowHeight = m->height;
            o.display.fullscreen = m->fullscreen;
        }
    if (!o.headless) {
        shown = visible.Open(o.display);
        if (!shown) {
            if (o.display.offscreen) {
                std::fputs("pogward: offscreen rendering is not available here\n", stderr);
                return 1;
            }
            // Pictures and frame times need frames; a silent run without them would pass.
            for (auto [opt, file] : outputs)
                if (!file->empty()) {
                    std::fprintf(stderr, "pogward: %s: no window could be opened to draw in\n",
                                 opt);
                    return 1;
                }
            std::fputs("pogward: no window could be opened; running headless in real time\n",
                       stderr);
        }
    }
    if (!shown) rt::Screen::SetSize(o.display.windowWidth, o.display.windowHeight);
    const bool paced = !o.headless && !shown;
    // Without a time or run limit, a screenshot run ends once its picture is written. Runs
    // end only when someone plays them: a person at a window, or one of ours.
    const bool watched = shown && !o.display.offscreen;
    const bool limited = o.seconds >= 0 || (o.run.runs > 0 && (watched || HasPlayer(o))) || replay;
    const bool endsWithScreenshot = !limited && !o.display.screenshotFile.empty();
    if (!watched && !limited && !endsWithScreenshot && o.run.autoplay == AutoplayMode::Off &&
        o.run.inputFile.empty() && !replay) {
        if (o.run.runs > 0)  // only left when the window fell back to headless
            std::fprintf(stderr,
                         "pogward: nothing plays, so --runs %d never ends this run; stop it with "
                         "Ctrl+C\n",
                         o.run.runs);
        else
            std::fputs(
                "pogward: nothing ends this run; stop it with Ctrl+C (or give --seconds, --runs "
                "or --screenshot)\n",
                stderr);
    }

    int status = 0;
    AppConfig cfg;
    cfg.dataDir = dataDir;
    cfg.fps = o.fps;
    cfg.seed = o.seed.value_or(o.headless || o.display.offscreen ? 1 : TimeSeed());
    cfg.apiLevel = o.apiLevel;
    cfg.kit.cohort = o.cohort;
    cfg.kit.ads = o.ads;
    cfg.kit.watchVideos = o.watchVideos;
    cfg.kit.consentRequired = o.consentRequired;
    cfg.setPrefs = o.setPrefs;
    // The simulated clock's dates (2026-01-01 on) stay out of the player's own folder.
    cfg.realWallClock = (!o.headless && !o.display.offscreen) || o.dataDir.empty();
    cfg.flags = o.automation.flags;
    if (!lock.held()) {
        // A window: play, but write nothing to a folder we do not hold (another game has it,
        // or no lock can be made there).
        cfg.noSaveReason = lockError;
        std::fprintf(stderr, "pogward: %s; playing without saving\n", lockError.c_str());
    }
    // Challenges are chosen from the endless mode's title screen.
    if (o.challenge.index >= 0) cfg.setPrefs.push_back({"IS_RACE_MODE", 0});
    cfg.language = GameLanguage(o.display.lang);
    // The only haptic device here is a game controller's rumble.
    cfg.device.canVibrate = rt::ControllerRumble::Open();
    if (o.display.dpi > 0) cfg.device.dpi = o.display.dpi;
    cfg.device.screenWidth = o.display.windowWidth;
    cfg.device.screenHeight = o.display.windowHeight;
    if (replay) {
        cfg = ReplayConfig(*replay, dataDir);
        if (!lock.held()) cfg.noSaveReason = lockError;
    }
    // The player's runs are kept to watch again, unless another game holds the folder.
    if (!replay && lock.held()) {
        session.KeepRunsIn(dataDir + "/replays");
        // The ghost follows the level's kept best, read again only when a new best is kept.
        GhostBall::source = [folder = dataDir + "/replays", level = -1, writes = -1,
                             path = std::vector<GhostSample>()](int l) mutable {
            if (l != level || writes != RunKeeper::bestWrites()) {
                path = RunKeeper::Ghost(folder, l);
                level = l, writes = RunKeeper::bestWrites();
            }
            return path;
        };
    } else if (replay) {
        // The ghost of the player who recorded it is not in this folder.
        GhostBall::source = nullptr;
    }
    if (session.recording()) session.SetRecordHeader(ReplayHeader(cfg, o.challenge));
    {
        Application app(cfg);
        session.Attach(app, cfg.seed);
        automation.Attach(app);
        ChallengeSelection::Install(app.world(), replay ? ReplayChallenge(*replay) : o.challenge);
        if (shown) {
            // A replay takes no input of the window's: its touches are the recorded ones.
            visible.Attach(app, /*takeInput=*/!replay);
            if (replay)
                visible.SetStepSource([&session, &app] { return session.NextStep(app.step()); });
        }
        if (shown && replay) {
            GameScene::BuildReplayMark(app.world());
            // A kept replay holds the session that led to its run: that part runs unseen
            // (drawn, never shown, so the game sees the same frames as when it is watched).
            if (replay->watch)
                while (!StopSignals::Received() && !session.Done() &&
                       app.world().clock().realTime + kWatchLeadIn < replay->watch->start)
                    if (!visible.RunUnseenFrame()) break;
        }
        auto next = std::chrono::steady_clock::now();
        const auto frame = std::chrono::duration<double>(app.step());
        while (!StopSignals::Received() && !app.world().quitRequested && !session.Done() &&
               (o.seconds < 0 || app.world().clock().realTime + 1e-9 < o.seconds)) {
            if (shown) {
                if (!visible.RunFrame()) break;
                if (endsWithScreenshot && visible.ScreenshotTaken()) break;
                continue;
            }
            app.world().Step(session.NextStep(app.step()));
            if (paced) {
                next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
                std::this_thread::sleep_until(next);
            }
        }
        // Saved before the summary, which reads the stored values back from the disk.
        app.Quit();
        if (!app.prefs().Save()) {
            std::fprintf(stderr, "pogward: progress could not be saved: %s\n",
                         app.prefs().saveError().c_str());
            status = 1;
        }
        if (std::string why; !session.Finish(app, why)) {
            for (size_t at = 0, nl; at < why.size(); at = nl + 1) {
                nl = std::min(why.find('\n', at), why.size());
                std::fprintf(stderr, "pogward: %s\n", why.substr(at, nl - at).c_str());
            }
            status = 1;
        }
        if (!automation.Finish(app)) status = 1;
        if (shown && !visible.Finish()) status = 1;
        if (shown && lock.held()) visible.RememberWindow(dataDir);
        visible.Detach();
    }
    rt::ControllerRumble::Close();
    return StopSignals::ExitStatus(status);
}
