#pragma once
// Command-line options of a played session: how many runs, who plays, what is replayed and
// where the summary goes.
#include <string>

#include "app/autoplay.h"

struct RunOptions {
    int runs = -1;  // below 0: no limit
    AutoplayMode autoplay = AutoplayMode::Off;
    ContinueChoice continueChoice = ContinueChoice::Accept;
    std::string inputFile;
    std::string summaryFile;
    // Keep every ended run in memory even without a summary file (the web page's status hook
    // reports them); otherwise only a count is kept, so memory stays flat over long play.
    bool keepRuns = false;
    std::string roadLogFile;
    std::string recordFile;  // --record: the replay written at exit
    std::string replayFile;  // --replay: a replay played instead of a new game
};

// Parses argv[i] (and its value) when it is one of these options. Returns how many arguments
// it took (0: not one of ours), or -1 with `error` set.
int ParseRunOption(int argc, const char* const* argv, int i, RunOptions& out, std::string& error);
extern const char* const kRunOptionsUsage;
