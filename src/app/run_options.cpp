#include "app/run_options.h"

#include <charconv>

#include "app/option_value.h"

const char* const kRunOptionsUsage =
    "  --runs N              stop after N runs have ended; headless or offscreen, it needs a\n"
    "                        player (--autoplay, --input or --click) or --seconds\n"
    "  --autoplay MODE       built-in player: off, center, perfect or random\n"
    "  --continue accept|decline   what the autoplayer does with a continue offer\n"
    "  --input FILE          replay touches: lines '<seconds> down|move|up <finger> <x> <y>'\n"
    "  --summary FILE        write a JSON summary of the ended runs at exit\n"
    "  --road-log FILE       write every platform laid as a CSV line\n"
    "  --record FILE         write this session's replay at exit: seed, version, starting state\n"
    "                        and every touch on the frame clock\n"
    "  --replay FILE         play a replay back (headless, offscreen or in a window) to the same\n"
    "                        summary and road log; it brings its own seed, settings and stored\n"
    "                        values, touches nothing in the data folder and takes no input;\n"
    "                        shown, a kept replay skips to the run it was kept for;\n"
    "                        another version's, a damaged or a foreign file exits 2\n";

int ParseRunOption(int argc, const char* const* argv, int i, RunOptions& o, std::string& error) {
    const std::string opt = argv[i];
    if (opt != "--runs" && opt != "--autoplay" && opt != "--continue" && opt != "--input" &&
        opt != "--summary" && opt != "--road-log" && opt != "--record" && opt != "--replay")
        return 0;
    std::string v;
    if (!OptionValue(argc, argv, i, v, error)) return -1;
    if (opt == "--runs") {
        int n = 0;
        auto r = std::from_chars(v.data(), v.data() + v.size(), n);
        if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 1) {
            error = "--runs needs a whole number of 1 or more, got '" + v + "'";
            return -1;
        }
        o.runs = n;
    } else if (opt == "--autoplay") {
        if (v == "off")
            o.autoplay = AutoplayMode::Off;
        else if (v == "center")
            o.autoplay = AutoplayMode::Center;
        else if (v == "perfect")
            o.autoplay = AutoplayMode::Perfect;
        else if (v == "random")
            o.autoplay = AutoplayMode::Random;
        else {
            error = "--autoplay needs off, center, perfect or random, got '" + v + "'";
            return -1;
        }
    } else if (opt == "--continue") {
        if (v != "accept" && v != "decline") {
            error = "--continue needs accept or decline, got '" + v + "'";
            return -1;
        }
        o.continueChoice = v == "accept" ? ContinueChoice::Accept : ContinueChoice::Decline;
    } else if (v.empty()) {
        error = opt + " needs a file name";
        return -1;
    } else if (opt == "--input") {
        o.inputFile = v;
    } else if (opt == "--road-log") {
        o.roadLogFile = v;
    } else if (opt == "--record") {
        o.recordFile = v;
    } else if (opt == "--replay") {
        o.replayFile = v;
    } else {
        o.summaryFile = v;
    }
    return 2;
}
