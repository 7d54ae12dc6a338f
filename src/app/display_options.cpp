/*
 * Reads the options for window, offscreen drawing, screenshots, statistics, density and language
 * into DisplayOptions, one option per call, and picks the language of the texts.
 * ParseDisplayOption matches the name first, then fetches the value through a shared lambda and
 * checks it where its format matters. ParseOptions calls it for names it does not handle itself,
 * and main acts on the result.
 */
#include "app/display_options.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/services/locale.h"
#include "platform/window/window.h"

const char* const kDisplayOptionsUsage =
    "  --offscreen           render every frame without a display\n"
    "  --screenshot FILE     write one PNG of the frame at --screenshot-at seconds\n"
    "  --screenshot-at S     when to take the screenshot (default 0)\n"
    "  --stats FILE          frame-time statistics (update and render) as JSON\n"
    "  --window WxH          window size in pixels (default 540x960)\n"
    "  --dpi N               screen density of the device stand-in\n"
    "  --lang CODE           language of the texts: en, fr, es (default: the desktop's)\n";

namespace {

// strtod has to stop at the terminator, so 1.5 passes and 1.5s fails. It also reads inf and nan,
// which isfinite refuses, as it does an overflowing 1e999.
bool ParseSeconds(const std::string& v, double& out) {
    char* end = nullptr;
    out = std::strtod(v.c_str(), &end);
    return !v.empty() && end && *end == 0 && std::isfinite(out) && out >= 0;
}

bool ParseInt(const std::string& v, int& out) {
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    // The range is tested while the number is still a long, so 3000000000 is refused rather than
    // cut down to an int.
    if (v.empty() || !end || *end != 0 || n < -1000000 || n > 1000000) return false;
    out = int(n);
    return true;
}

bool LangCodeOk(const std::string& v) {
    if (v.empty() || v.size() > 16) return false;
    // isalnum is undefined for negative values other than EOF, and a plain char can be negative
    // for bytes above 127, hence the cast.
    for (char c : v)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

}  // namespace

int ParseDisplayOption(int argc, const char* const* argv, int i, DisplayOptions& o,
                       std::string& error) {
    const std::string opt = argv[i];
    // Leaves i where it is: the caller skips the value by the returned count of 2.
    auto value = [&](std::string& v) {
        if (i + 1 >= argc) {
            error = opt + " needs a value";
            return false;
        }
        v = argv[i + 1];
        return true;
    };
    std::string v;
    if (opt == "--offscreen") {
        o.offscreen = true;
        return 1;
    }
    if (opt == "--screenshot") {
        if (!value(v)) return -1;
        o.screenshotFile = v;
        return 2;
    }
    if (opt == "--screenshot-at") {
        if (!value(v)) return -1;
        if (!ParseSeconds(v, o.screenshotAt)) {
            error = "--screenshot-at needs seconds (0 or more), got '" + v + "'";
            return -1;
        }
        return 2;
    }
    if (opt == "--stats") {
        if (!value(v)) return -1;
        o.statsFile = v;
        return 2;
    }
    if (opt == "--window") {
        if (!value(v)) return -1;
        if (!rt::ParseWindowSize(v, o.windowWidth, o.windowHeight)) {
            error = "--window needs WIDTHxHEIGHT (for example 540x960), got '" + v + "'";
            return -1;
        }
        // Makes main keep this size instead of loading the remembered window.
        o.windowGiven = true;
        return 2;
    }
    if (opt == "--dpi") {
        if (!value(v)) return -1;
        if (!ParseInt(v, o.dpi) || o.dpi < 50 || o.dpi > 1000) {
            error = "--dpi needs a whole number from 50 to 1000, got '" + v + "'";
            return -1;
        }
        return 2;
    }
    if (opt == "--lang") {
        if (!value(v)) return -1;
        if (!LangCodeOk(v)) {
            error = "--lang needs a language code such as en or fr, got '" + v + "'";
            return -1;
        }
        o.lang = v;
        return 2;
    }
    return 0;
}

std::string GameLanguage(const std::string& langOption) {
    if (!langOption.empty()) return langOption;
    std::string desktop = rt::DesktopLanguage();
    return desktop.empty() ? "en" : desktop;
}
