#pragma once
// What a played session adds around the application: the replayed script, the autoplayer,
// the run count and the summary.
#include <memory>
#include <string>

#include "app/replay_file.h"
#include "app/run_options.h"
#include "app/summary.h"

class Application;
class RunKeeper;
namespace rt {
class ScriptTouchSource;
class TapePlayer;
}  // namespace rt

class Session {
  public:
    explicit Session(RunOptions o);
    ~Session();
    // Reads the input script; false with `error` ("<file>:<line>: ...") when it is malformed.
    // Runs before anything is stored.
    bool Prepare(std::string& error);
    void Attach(Application& app, uint64_t seed);
    bool Done() const;
    // The --replay file read by Prepare (null without one).
    const Replay* replay() const { return replay_.get(); }
    // --record: what the run depends on; the stored values are taken from the application at
    // Attach and the touches from then on.
    void SetRecordHeader(Replay header) { record_ = std::make_unique<Replay>(std::move(header)); }
    // The player's runs are kept as replays in `folder` (see RunKeeper); call before Attach.
    void KeepRunsIn(std::string folder) { keepFolder_ = std::move(folder); }
    bool recording() const { return !options_.recordFile.empty() || !keepFolder_.empty(); }
    // The real step of the next frame: a replay's own, else `fixed`.
    double NextStep(double fixed);
    // Closes the road log and writes the summary; false with one line per file in `error`
    // ("--summary: cannot write F: reason") when one was not written whole.
    bool Finish(Application& app, std::string& error);
    const RunSummary& summary() const { return summary_; }

  private:
    bool WriteSummary(Application& app, std::string& error);
    RunOptions options_;
    std::unique_ptr<rt::ScriptTouchSource> script_;
    std::unique_ptr<Replay> replay_;
    rt::TapePlayer* player_ = nullptr;  // owned by the world's input
    std::unique_ptr<Replay> record_;
    std::string keepFolder_;
    std::unique_ptr<RunKeeper> keeper_;
    RunSummary summary_;
};
