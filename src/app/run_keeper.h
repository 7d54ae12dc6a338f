#pragma once
// Keeps replays of the player's runs in DATA/replays: last.replay (the last run) and
// best-<mode>-<level>.replay (the best score of each level, endless and race). The run's
// randomness and the session's state flow from the start of the session, so a kept replay
// holds the session up to the end of that run, with a watch line naming where the run began.
// At most kMaxLevels files per mode: past that, the lowest level's file (the one passed the
// longest ago) is dropped. Written atomically, like the store.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/replay_file.h"

struct RunResult;
struct GhostSample;

class RunKeeper {
  public:
    static constexpr int kMaxLevels = 20;

    // `folder` is DATA/replays; `session` is the recording under way (kept alive by the caller).
    RunKeeper(std::string folder, const Replay& session);
    ~RunKeeper();
    RunKeeper(const RunKeeper&) = delete;
    RunKeeper& operator=(const RunKeeper&) = delete;

    static std::string LastPath(const std::string& folder);
    static std::string BestPath(const std::string& folder, const std::string& mode, int level);
    // The ball path kept with an endless level's best run (empty: none, or unreadable).
    static std::vector<GhostSample> Ghost(const std::string& folder, int level);
    // The score a kept best replay of that level holds; -1 for none (or an unreadable one).
    int BestScore(const std::string& mode, int level) const;
    // Counts the best replays written by any keeper: a cached ghost older than that is stale.
    static int bestWrites() { return bestWrites_; }
    // The last error of a write, "" while they succeed.
    const std::string& error() const { return error_; }

  private:
    static void Hear(const RunResult& r);
    void OnRunEnded(const RunResult& r);
    void Scan();
    bool Write(const std::string& path, const std::string& text);
    void DropOldLevels(const std::string& mode);

    std::string folder_;
    const Replay& session_;
    int runs_ = 0;
    std::map<std::pair<std::string, int>, int> best_;  // (mode, level) -> score
    std::string error_;
    static inline RunKeeper* listening_ = nullptr;
    static inline int bestWrites_ = 0;
};
