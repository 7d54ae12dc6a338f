#include "app/session.h"

#include "app/application.h"
#include "platform/input/input.h"
#include "platform/input/script_touch_source.h"
#include "platform/services/device_info.h"
#include "platform/services/services.h"

Session::Session(RunOptions o) : options_(std::move(o)) {}
Session::~Session() = default;

bool Session::Prepare(std::string& error) {
    if (options_.inputFile.empty()) return true;
    script_ = rt::ScriptTouchSource::Load(options_.inputFile, error);
    return script_ != nullptr;
}

void Session::Attach(Application& app, uint64_t seed) {
    rt::Input& in = app.world().Extension<rt::Input>();
    if (script_) in.AddSource(std::move(script_));
    if (options_.autoplay != AutoplayMode::Off) {
        rt::DeviceInfo fallback;
        const rt::DeviceInfo* d = rt::Services::Get().device;
        if (!d) d = &fallback;
        in.AddSource(std::make_unique<Autoplayer>(options_.autoplay, options_.continueChoice, seed,
                                                  d->screenWidth, d->screenHeight));
    }
}

bool Session::Done() const {
    return options_.runs > 0 && int(summary_.runs().size()) >= options_.runs;
}

bool Session::Finish(Application& app) {
    if (options_.summaryFile.empty()) return true;
    return summary_.Write(options_.summaryFile, app.prefs());
}
