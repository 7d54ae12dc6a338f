#pragma once
// What a played session adds around the application: the replayed script, the autoplayer,
// the run count and the summary.
#include <memory>
#include <string>

#include "app/run_options.h"
#include "app/summary.h"

class Application;
namespace rt {
class ScriptTouchSource;
}

class Session {
  public:
    explicit Session(RunOptions o);
    ~Session();
    // Reads the input script; false with `error` ("<file>:<line>: ...") when it is malformed.
    // Runs before anything is stored.
    bool Prepare(std::string& error);
    void Attach(Application& app, uint64_t seed);
    bool Done() const;
    // Closes the road log and writes the summary; false with one line per file in `error`
    // ("--summary: cannot write F: reason") when one was not written whole.
    bool Finish(Application& app, std::string& error);
    const RunSummary& summary() const { return summary_; }

  private:
    bool WriteSummary(Application& app, std::string& error);
    RunOptions options_;
    std::unique_ptr<rt::ScriptTouchSource> script_;
    RunSummary summary_;
};
