#pragma once
// Between a replay file and a played session: the header a recording starts with, the
// application a replay plays in, and the throwaway folder it plays in, so that it never
// touches the player's store, analytics or log.
#include <string>

#include "app/application.h"
#include "app/challenge_selection.h"
#include "app/replay_file.h"

// What a run with this configuration depends on (the stored values are added once the
// application has loaded them).
Replay ReplayHeader(const AppConfig& cfg, const ChallengeOptions& challenge);
// The configuration that plays `r` again in `dataDir` (a fresh folder).
AppConfig ReplayConfig(const Replay& r, const std::string& dataDir);
ChallengeOptions ReplayChallenge(const Replay& r);

// A new empty folder under the temporary directory, removed with everything in it.
class ScratchFolder {
  public:
    ScratchFolder() = default;
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // False with `error` when none could be made.
    bool Make(std::string& error);
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};
