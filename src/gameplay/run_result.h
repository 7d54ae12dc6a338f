#pragma once
// How a run ended, as the summary and the tests read it.
#include <string>

#include "platform/runtime/event.h"

enum class RunEnding {
    LevelPassed,
    Fell,
    Spike,
    RaceWon,
    RaceLost,
    ChallengeSolved,
    ChallengeFailed,
    Quit  // the player left the run from the pause panel
};
const char* RunEndingName(RunEnding e);

struct RunResult {
    std::string mode;  // "endless", "race" or "challenge"
    int level = 0;
    int score = 0;
    int diamondsGained = 0;
    int bounces = 0;
    int perfects = 0;
    int fevers = 0;  // fever modes started
    RunEnding ending = RunEnding::Fell;
    bool continued = false;
    double seconds = 0;  // real seconds from the first touch to the end
};

struct RunResults {
    // Raised once per ended run, when GameOver takes it.
    static inline rt::Event<const RunResult&> onRunEnded;
};
