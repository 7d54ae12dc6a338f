#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/option_value.h"
#include "platform/storage/pref_codec.h"

namespace {

// from_chars ignores the locale and skips no leading spaces or plus sign. The whole string must be
// used up, so 60x fails, and so does a number too large for T. With an unsigned T a minus sign is
// refused too, which keeps -1 from becoming a huge seed.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // Text left over, as in 10s, puts end before the terminator. isfinite refuses inf and nan,
    // which strtof accepts, and 1e50, which overflows a float.
    return end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace

const char* Usage() {
    static const std::string text =
        std::string(
            "usage: pogward [options]\n"
            "  --data-dir DIR        data folder (default $XDG_DATA_HOME/pogward)\n"
            "  --headless            no window, no audio, fixed step of 1/fps s\n"
            "  --fps N               frame rate of the fixed step, 1 to 1000 (default 60)\n"
            "  --seed N              seed of every random generator (default 1)\n"
            "  --seconds S           stop after S seconds of simulated real time\n"
            "  --print-prefs         print every stored key and exit\n"
            "  --set-pref KEY=int:V|float:V|string:V   store a value before start-up\n"
            "  --cohort NAME         A/B cohort the publisher kit reports\n"
            "  --ads on|off          advertisements available (default off)\n"
            "  --video watch|skip    how rewarded videos end (default watch)\n"
            "  --consent required|none   whether the kit reports a consent regime (default none)\n"
            "  --api-level N         Android API level of the device stand-in (default 33)\n"
            "  --help                this text\n") +
        kRunOptionsUsage + kDisplayOptionsUsage + kChallengeOptionsUsage + kAutomationOptionsUsage +
        "A value never starts with --: that is the next option (for a file, write ./--name).\n";
    return text.c_str();
}

// Adds the option's name to the message of the storage parser, so that main can print it as it is.
bool ParsePrefAssignment(const std::string& text, PrefAssignment& out, std::string& error) {
    std::string why;
    if (rt::ParsePrefAssignment(text, &out.key, &out.value, &why)) return true;
    error = "--set-pref: " + why;
    return false;
}

bool ParseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        auto value = [&](std::string& v) {
            if (!OptionValue(argc, argv, i, v, error)) return false;
            ++i;
            return true;
        };
        std::string v;
        o.given.push_back(opt);
        if (opt == "--headless") {
            o.headless = true;
        } else if (opt == "--print-prefs") {
            o.printPrefs = true;
        } else if (opt == "--help" || opt == "-h") {
            o.help = true;
        } else if (opt == "--version") {
            o.version = true;
        } else if (opt == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            o.dataDir = v;
        } else if (opt == "--fps") {
            if (!value(v)) return false;
            if (!ParseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000) {
                error = "--fps needs a whole number from 1 to 1000, got '" + v + "'";
                return false;
            }
        } else if (opt == "--seed") {
            if (!value(v)) return false;
            uint64_t s;
            if (!ParseNumber(v, s)) {
                error = "--seed needs a non-negative whole number, got '" + v + "'";
                return false;
            }
            o.seed = s;
        } else if (opt == "--seconds") {
            if (!value(v)) return false;
            float s;
            if (!ParseFloat(v, s) || s < 0) {
                error = "--seconds needs a number of seconds of 0 or more, got '" + v + "'";
                return false;
            }
            o.seconds = s;
        } else if (opt == "--set-pref") {
            if (!value(v)) return false;
            PrefAssignment a;
            if (!ParsePrefAssignment(v, a, error)) return false;
            o.setPrefs.push_back(std::move(a));
        } else if (opt == "--cohort") {
            if (!value(v)) return false;
            o.cohort = v;
        } else if (opt == "--ads") {
            if (!value(v)) return false;
            if (v != "on" && v != "off") {
                error = "--ads needs on or off, got '" + v + "'";
                return false;
            }
            o.ads = v == "on";
        } else if (opt == "--video") {
            if (!value(v)) return false;
            if (v != "watch" && v != "skip") {
                error = "--video needs watch or skip, got '" + v + "'";
                return false;
            }
            o.watchVideos = v == "watch";
        } else if (opt == "--consent") {
            if (!value(v)) return false;
            if (v != "required" && v != "none") {
                error = "--consent needs required or none, got '" + v + "'";
                return false;
            }
            o.consentRequired = v == "required";
        } else if (opt == "--api-level") {
            if (!value(v)) return false;
            if (!ParseNumber(v, o.apiLevel) || o.apiLevel < 1 || o.apiLevel > 1000) {
                error = "--api-level needs a whole number from 1 to 1000, got '" + v + "'";
                return false;
            }
        } else if (int used = ParseRunOption(argc, argv, i, o.run, error)) {
            if (used < 0) return false;
            i += used - 1;
        } else if (int shown = ParseDisplayOption(argc, argv, i, o.display, error)) {
            if (shown < 0) return false;
            i += shown - 1;
        } else if (int chosen = ParseChallengeOption(argc, argv, i, o.challenge, error)) {
            if (chosen < 0) return false;
            i += chosen - 1;
        } else if (int driven = ParseAutomationOption(argc, argv, i, o.automation, error)) {
            if (driven < 0) return false;
            i += driven - 1;
        } else {
            error = "unknown option '" + opt + "'";
            return false;
        }
    }
    return true;
}

bool HasPlayer(const Options& o) {
    return o.run.autoplay != AutoplayMode::Off || !o.run.inputFile.empty() ||
           !o.automation.clicks.empty() || !o.run.replayFile.empty();
}

bool CheckOptionCombination(const Options& o, std::string& error) {
    if (!o.run.replayFile.empty()) {
        // A replay brings what its run depended on; another value would make another run.
        static const char* const kDecidedByReplay[] = {
            "--data-dir", "--fps",       "--seed",    "--set-pref",  "--cohort",
            "--ads",      "--video",     "--consent", "--api-level", "--autoplay",
            "--continue", "--input",     "--record",  "--window",    "--dpi",
            "--lang",     "--challenge", "--camera",  "--click",     "--flag"};
        for (const std::string& g : o.given)
            for (const char* d : kDecidedByReplay)
                if (g == d) {
                    error = g + " cannot go with --replay: the replay brings its own";
                    return false;
                }
    }
    if (o.headless && o.display.offscreen) {
        error = "--headless and --offscreen exclude each other";
        return false;
    }
    if (o.headless && !o.display.screenshotFile.empty()) {
        error = "--screenshot needs a window or --offscreen; a headless run draws no frames";
        return false;
    }
    if (o.headless && !o.display.statsFile.empty()) {
        error = "--stats needs a window or --offscreen; a headless run draws no frames to time";
        return false;
    }
    // Without a player no run starts, so no run ends: the game would idle until killed.
    if ((o.headless || o.display.offscreen) && o.run.runs > 0 && o.seconds < 0 && !HasPlayer(o)) {
        error = "--runs " + std::to_string(o.run.runs) + ": nothing plays in " +
                (o.headless ? "a headless" : "an offscreen") +
                " run, so none would end; give --autoplay, --input or --click (or --seconds)";
        return false;
    }
    return true;
}
