// The command-line half of the challenge selection: parsing only, so that it needs nothing of
// the game.
#include <cstdlib>
#include <string>

#include "app/challenge_selection.h"
#include "app/option_value.h"

// Recognises --challenge and --camera and stores a checked value in ChallengeOptions. ParseOptions
// fills Options::challenge through here, and main hands it to ChallengeSelection::Install, which
// ignores a camera given without a challenge because the index is then still below 0.
const char* const kChallengeOptionsUsage =
    "  --challenge N         start every run with challenge N (0 to 79) selected\n"
    "  --camera KIND         camera of the challenge: normal, invert or ortho\n";

int ParseChallengeOption(int argc, const char* const* argv, int i, ChallengeOptions& o,
                         std::string& error) {
    const std::string opt = argv[i];
    if (opt != "--challenge" && opt != "--camera") return 0;
    std::string v;
    if (!OptionValue(argc, argv, i, v, error)) return -1;
    if (opt == "--challenge") {
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        if (v.empty() || *end != 0 || n < 0 || n > 79) {
            error = "--challenge needs a number from 0 to 79, got '" + v + "'";
            return -1;
        }
        o.index = int(n);
        return 2;
    }
    if (v == "normal")
        o.camera = CHALLENGE_CAMERA::NORMAL;
    else if (v == "invert")
        o.camera = CHALLENGE_CAMERA::CAMERA_INVERT;
    else if (v == "ortho")
        o.camera = CHALLENGE_CAMERA::CAMERA_ORTHO;
    else {
        error = "--camera needs normal, invert or ortho, got '" + v + "'";
        return -1;
    }
    return 2;
}
