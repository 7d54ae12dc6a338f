/*
 * Maps each way a run can end to a fixed text, returned as a literal that callers must not free.
 */
#include "gameplay/run_result.h"

const char* RunEndingName(RunEnding e) {
    switch (e) {
        case RunEnding::LevelPassed:
            return "level_passed";
        case RunEnding::Fell:
            return "fell";
        case RunEnding::Spike:
            return "spike";
        case RunEnding::RaceWon:
            return "race_won";
        case RunEnding::RaceLost:
            return "race_lost";
        case RunEnding::ChallengeSolved:
            return "challenge_solved";
        case RunEnding::ChallengeFailed:
            return "challenge_failed";
        case RunEnding::Quit:
            return "quit";
    }
    // Reached only by a value outside the enumerators listed above.
    return "fell";
}
