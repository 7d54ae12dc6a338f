#pragma once
// The command line: parsed completely before anything runs or is stored.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/automation_options.h"
#include "app/challenge_selection.h"
#include "app/display_options.h"
#include "app/run_options.h"
#include "platform/storage/preference_store.h"

struct PrefAssignment {
    std::string key;
    rt::PreferenceStore::Value value;
};

struct Options {
    std::string dataDir;  // empty: the default data folder
    bool headless = false;
    int fps = 60;
    std::optional<uint64_t> seed;
    double seconds = -1;  // below 0: run until stopped
    bool printPrefs = false;
    std::vector<PrefAssignment> setPrefs;
    std::optional<std::string> cohort;
    bool ads = false;
    bool watchVideos = true;
    bool consentRequired = false;  // the kit reports a consent regime
    int apiLevel = 33;
    bool help = false;
    bool version = false;
    RunOptions run;          // runs, autoplay, continue, input, summary
    DisplayOptions display;  // window, offscreen, screenshot, stats, dpi, language
    ChallengeOptions challenge;
    AutomationOptions automation;    // clicks, interface trees, flags
    std::vector<std::string> given;  // every option named, in order
};

// False with a one-line message in `error` when the command line is wrong.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);
// False with a one-line message in `error` when options that are each right cannot go
// together: a headless run has no frames to picture or time, and an unwatched run (headless or
// offscreen) counts --runs only when something plays it.
bool CheckOptionCombination(const Options& o, std::string& error);
// Something other than a person plays: the autoplayer, a touch script or timed clicks (one of
// which may tap to start).
bool HasPlayer(const Options& o);
// "KEY=int:V", "KEY=float:V" or "KEY=string:V".
bool ParsePrefAssignment(const std::string& text, PrefAssignment& out, std::string& error);
const char* Usage();
