#include "app/session.h"

#include "app/application.h"
#include "app/run_keeper.h"
#include "level/road_log.h"
#include "platform/input/input.h"
#include "platform/input/input_tape.h"
#include "platform/input/script_touch_source.h"
#include "platform/services/device_info.h"
#include "platform/services/services.h"
#include "platform/storage/output_file.h"

Session::Session(RunOptions o)
    : options_(std::move(o)),
      summary_(/*keepRuns=*/options_.keepRuns || !options_.summaryFile.empty()) {}
Session::~Session() {
    // Covers a session dropped without Finish; after Finish this is a second Close.
    if (!options_.roadLogFile.empty()) RoadLog::Close();
}

bool Session::Prepare(std::string& error) {
    if (!options_.replayFile.empty()) {
        replay_ = std::make_unique<Replay>();
        if (LoadReplay(options_.replayFile, *replay_, error) != ReplayProblem::None) return false;
    }
    if (!options_.recordFile.empty() && !rt::CheckOutputPath(options_.recordFile, &error)) {
        error = "--record: " + error;
        return false;
    }
    if (!options_.inputFile.empty()) {
        script_ = rt::ScriptTouchSource::Load(options_.inputFile, error);
        if (!script_) return false;
    }
    // Told now rather than after a long run: a summary that has nowhere to go.
    if (!options_.summaryFile.empty() && !rt::CheckOutputPath(options_.summaryFile, &error)) {
        error = "--summary: " + error;
        return false;
    }
    // Opened before the first road is laid; a log that cannot be written is a usage error.
    if (!options_.roadLogFile.empty()) {
        if (!rt::CheckOutputPath(options_.roadLogFile, &error)) {
            error = "--road-log: " + error;
            return false;
        }
        if (!RoadLog::Open(options_.roadLogFile)) {
            error = "--road-log: cannot write " + options_.roadLogFile;
            return false;
        }
    }
    return true;
}

void Session::Attach(Application& app, uint64_t seed) {
    rt::Input& in = app.world().Extension<rt::Input>();
    if (script_) in.AddSource(std::move(script_));
    if (replay_) {
        auto player = std::make_unique<rt::TapePlayer>(replay_->tape);
        player_ = player.get();
        in.AddSource(std::move(player));
    }
    if (record_) {
        record_->prefs = app.startPrefs();
        record_->tape = std::make_shared<rt::InputTape>(app.step());
        in.SetRecorder(record_->tape.get());
        if (!keepFolder_.empty()) keeper_ = std::make_unique<RunKeeper>(keepFolder_, *record_);
    }
    if (options_.autoplay != AutoplayMode::Off) {
        rt::DeviceInfo fallback;
        const rt::DeviceInfo* d = rt::Services::Get().device;
        if (!d) d = &fallback;
        in.AddSource(std::make_unique<Autoplayer>(options_.autoplay, options_.continueChoice, seed,
                                                  d->screenWidth, d->screenHeight));
    }
}

bool Session::Done() const {
    if (player_ && player_->finished()) return true;
    return options_.runs > 0 && summary_.runCount() >= options_.runs;
}

double Session::NextStep(double fixed) {
    return player_ ? player_->NextStep() : fixed;
}

bool Session::Finish(Application& app, std::string& error) {
    bool ok = true;
    std::string why;
    if (!options_.roadLogFile.empty() && !RoadLog::Close(&why)) {
        error += "--road-log: " + why;
        ok = false;
    }
    keeper_.reset();
    if (record_) app.world().Extension<rt::Input>().SetRecorder(nullptr);
    if (record_ && !options_.recordFile.empty()) {
        if (!rt::WriteOutputFile(options_.recordFile, EncodeReplay(*record_), &why)) {
            error += (ok ? "" : "\n") + ("--record: " + why);
            ok = false;
        }
    }
    if (!options_.summaryFile.empty() && !WriteSummary(app, why)) {
        error += (ok ? "" : "\n") + ("--summary: " + why);
        ok = false;
    }
    return ok;
}

bool Session::WriteSummary(Application& app, std::string& error) {
    // What was stored is what the disk holds, not what memory meant to write.
    const rt::PreferenceStore& live = app.prefs();
    // A store without a path has no file to read back, so the live values are written instead.
    if (live.path().empty()) return summary_.Write(options_.summaryFile, live, &error);
    const rt::PreferenceStore disk(live.path(), rt::PreferenceStore::Access::ReadOnly);
    return summary_.Write(options_.summaryFile, disk, &error);
}
