#pragma once
// Command-line options of what is shown and measured: the window, offscreen rendering,
// screenshots, frame statistics and the device stand-ins for screen density and language.
#include <string>

struct DisplayOptions {
    bool offscreen = false;
    std::string screenshotFile;
    double screenshotAt = 0;
    std::string statsFile;
    int windowWidth = 540, windowHeight = 960;
    bool windowGiven = false;  // --window was on the command line
    bool fullscreen = false;
    int dpi = 0;       // 0: the device stand-in's own
    std::string lang;  // the language part of --lang, lowercase; empty: the desktop's
};

// Parses argv[i] (and its value) when it is one of these options. Returns how many arguments
// it took (0: not one of ours), or -1 with `error` set.
int ParseDisplayOption(int argc, const char* const* argv, int i, DisplayOptions& out,
                       std::string& error);
extern const char* const kDisplayOptionsUsage;

// The language of the texts: --lang when given, else the desktop's, else English.
std::string GameLanguage(const std::string& langOption);

// The warning line for a --lang that has no table in `translationsDir` (the game then shows
// English); empty when it has one, or when no language was asked for.
std::string MissingTranslationWarning(const std::string& lang, const std::string& translationsDir);
