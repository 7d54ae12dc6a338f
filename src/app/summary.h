#pragma once
// The session summary: every ended run and, at exit, the stored values, written as JSON.
#include <string>
#include <vector>

#include "gameplay/run_result.h"
#include "platform/storage/preference_store.h"

class RunSummary {
  public:
    // keepRuns false: only count the runs (no summary file wanted), so memory stays flat over
    // a session of any length.
    explicit RunSummary(bool keepRuns = true);
    ~RunSummary();
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    const std::vector<RunResult>& runs() const { return runs_; }
    long long runCount() const { return count_; }
    std::string ToJson(const rt::PreferenceStore& store) const;
    // False with a log line (and *error) when the file cannot be written whole.
    bool Write(const std::string& path, const rt::PreferenceStore& store,
               std::string* error = nullptr) const;

  private:
    void OnRunEnded(const RunResult& r) {
        ++count_;
        if (keepRuns_) runs_.push_back(r);
    }
    static void Hear(const RunResult& r);
    std::vector<RunResult> runs_;
    long long count_ = 0;
    bool keepRuns_ = true;
    static inline RunSummary* listening_ = nullptr;
};
