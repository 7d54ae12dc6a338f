// The page's entry: the same application, session and shown run as the desktop's, stepped
// once per browser frame. The page's script has mounted the saved folder (IndexedDB) and
// read it back before main runs, and copies every file the game writes back to it.
//
// URL query parameters stand in for a few command-line options: seed, autoplay, continue,
// lang and fps. Anything else in the query is ignored; values are checked by the same parser.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/challenge_selection.h"
#include "app/options.h"
#include "app/session.h"
#include "app/visible_run.h"
#include "app/web_query.h"
#include "app/web_status.h"
#include "core/accessibility.h"
#include "platform/services/locale.h"
#include "platform/storage/data_dir.h"
#include "platform/ui/ui_tree_json.h"
#include "platform/window/screen.h"
#include "platform/window/web_canvas.h"
#include "scenes/store_notice.h"
#include "shell/pause_menu.h"

namespace {

constexpr const char* kDataDir = "/data";  // the page mounts IndexedDB here

struct WebGame {
    Options options;
    std::unique_ptr<Session> session;
    std::unique_ptr<VisibleRun> visible;
    std::unique_ptr<Application> app;
    WebFrameTimes times;
    bool held = false;  // the page's script steps the frames (pogward_step)
};
WebGame* game = nullptr;

EM_JS(char*, web_query, (), {
    var q = (typeof location != "undefined" && location.search) ? location.search : "";
    var n = lengthBytesUTF8(q) + 1;
    var p = _malloc(n);
    stringToUTF8(q, p, n);
    return p;
});

// The browser's first language ("fr-CA"), as the desktop reads its locale.
EM_JS(char*, web_language, (), {
    var l = (typeof navigator != "undefined" && navigator.language) ? navigator.language : "";
    var n = lengthBytesUTF8(l) + 1;
    var p = _malloc(n);
    stringToUTF8(l, p, n);
    return p;
});

// A touch screen (a phone or a tablet): a resumed run waits for a finger.
EM_JS(int, web_touch_screen, (), {
    return (typeof matchMedia != "undefined" && matchMedia("(pointer: coarse)").matches) ? 1 : 0;
});

std::string BrowserLanguage() {
    char* l = web_language();
    std::string code = rt::LanguageOfLocale(l);
    free(l);
    return code.empty() ? "en" : code;
}

// Reduced motion: the browser's prefers-reduced-motion stands in until the player sets it.
EM_JS(int, web_prefers_reduced_motion, (), {
    return (typeof matchMedia == "function" &&
            matchMedia("(prefers-reduced-motion: reduce)").matches)
               ? 1
               : 0;
});

// A page has no quit that is sure to run: closing the tab may give no event the game can
// still act on. So whatever a frame changed in the store is written at its end, and the
// page's script copies the file to IndexedDB at once.
bool SaveStore() {
    return !game || !game->app || game->app->prefs().Save();
}

void StepFrame() {
    const double t0 = emscripten_get_now();
    game->visible->RunFrame();
    if (game->app->prefs().unsaved()) SaveStore();
    game->times.Add(emscripten_get_now() - t0, t0);
}

void Frame() {
    if (!game->held) StepFrame();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* pogward_status() {
    static std::string text;
    if (!game || !game->app) return "{}";
    text = WebStatusJson(*game->app, game->session->summary(), game->times);
    char canvas[96];
    std::snprintf(canvas, sizeof canvas, "{\"canvas_cap\": %.3f, \"canvas_ratio\": %.3f, ",
                  rt::WebCanvasCap(), rt::WebCanvasRatio());
    if (text.size() > 2) text.replace(0, 1, canvas);
    return text.c_str();
}

// The page's script calls this when the tab is hidden or left, before its last copy.
extern "C" EMSCRIPTEN_KEEPALIVE int pogward_save() {
    return SaveStore() ? 1 : 0;
}

// Holds the clock: browser frames stop stepping the game, and each pogward_step steps it one
// fixed 1/fps. A test then sees the same game however slowly the machine answers it.
extern "C" EMSCRIPTEN_KEEPALIVE void pogward_hold(int on) {
    if (!game || !game->visible) return;
    game->held = on != 0;
    game->visible->SetFixedStep(game->held);
    rt::WebCanvasFixedClock(game->held);
}

extern "C" EMSCRIPTEN_KEEPALIVE void pogward_step(int frames) {
    if (!game || !game->app || !game->held) return;
    for (int i = 0; i < frames; ++i) StepFrame();
}

// The interface tree, as --ui-tree writes it, so a test can press elements like a finger.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pogward_ui_tree() {
    static std::string text;
    text = game && game->app ? rt::UiTreeJson(game->app->world()) : "{}";
    return text.c_str();
}

int main() {
    game = new WebGame;  // lives as long as the page
    char* q = web_query();
    const std::vector<std::string> args = QueryArguments(q);
    free(q);
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    std::string error;
    Options& o = game->options;
    if (!ParseOptions(int(argv.size()), argv.data(), o, error)) {
        std::fprintf(stderr, "pogward: %s; playing with the defaults\n", error.c_str());
        o = Options{};
    }
    // A built-in player steps the fixed clock like the desktop's headless runs, so the same
    // seed plays the same road to the same result.
    o.display.offscreen = o.run.autoplay != AutoplayMode::Off;

    std::string dirError;
    const std::optional<std::string> dir = rt::PrepareDataDir(kDataDir, &dirError);
    if (!dir) std::fprintf(stderr, "pogward: %s; progress will not be kept\n", dirError.c_str());

    o.run.keepRuns = true;  // the status hook reports the runs
    PauseMenu::tapToResume = web_touch_screen() != 0;
    StoreNotice::showPaths = false;  // the page's folder lives in IndexedDB, out of reach
    game->session = std::make_unique<Session>(o.run);
    game->visible = std::make_unique<VisibleRun>();
    if (!game->visible->Open(o.display)) {
        // The page tells the player, in their language, instead of loading for ever.
        EM_ASM({
            if (Module.onStartFailed)
                Module.onStartFailed("webgl", "no WebGL 2 context for the game");
        });
        return 1;
    }
    AppConfig cfg;
    cfg.dataDir = dir.value_or("");
    cfg.fps = o.fps;
    cfg.seed = o.seed.value_or(uint64_t(emscripten_get_now() * 1000) & 0x7fffffff);
    cfg.language = o.display.lang.empty() ? BrowserLanguage() : o.display.lang;
    cfg.translationsDir = "/assets/translations";
    cfg.device.screenWidth = rt::Screen::width();
    cfg.device.screenHeight = rt::Screen::height();
    Accessibility::SetPlatformPrefersReducedMotion(web_prefers_reduced_motion() != 0);
    game->app = std::make_unique<Application>(cfg);
    game->session->Attach(*game->app, cfg.seed);
    ChallengeSelection::Install(game->app->world(), o.challenge);
    game->visible->Attach(*game->app);
    EM_ASM({
        if (Module.onGameStarted) Module.onGameStarted();
    });
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}

#endif  // __EMSCRIPTEN__
