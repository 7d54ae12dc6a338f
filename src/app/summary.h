#pragma once
// The session summary: every ended run and, at exit, the stored values, written as JSON.
#include <string>
#include <vector>

#include "gameplay/run_result.h"
#include "platform/storage/preference_store.h"

class RunSummary {
  public:
    RunSummary();
    ~RunSummary();
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    const std::vector<RunResult>& runs() const { return runs_; }
    std::string ToJson(const rt::PreferenceStore& store) const;
    // False with a log line (and *error) when the file cannot be written whole.
    bool Write(const std::string& path, const rt::PreferenceStore& store,
               std::string* error = nullptr) const;

  private:
    void OnRunEnded(const RunResult& r) { runs_.push_back(r); }
    static void Hear(const RunResult& r);
    std::vector<RunResult> runs_;
    static inline RunSummary* listening_ = nullptr;
};
