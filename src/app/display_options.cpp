#include "app/display_options.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>

#include "app/option_value.h"
#include "platform/services/locale.h"
#include "platform/window/window.h"

const char* const kDisplayOptionsUsage =
    "  --offscreen           render every frame without a display\n"
    "  --screenshot FILE     write one PNG of the frame at --screenshot-at seconds\n"
    "  --screenshot-at S     when to take the screenshot (default 0)\n"
    "  --stats FILE          frame-time statistics (update and render) as JSON; needs a window\n"
    "                        or --offscreen\n"
    "  --window WxH          window size in pixels (default 540x960)\n"
    "  --dpi N               screen density of the device stand-in\n"
    "  --lang CODE           language of the texts: en, fr, es, de, it, pt (Brazilian),\n"
    "                        pl, tr or ru (default: the desktop's); a region or locale is\n"
    "                        fine (pt-BR, fr_FR.UTF-8); a language with no translation\n"
    "                        shows English, with a warning line\n";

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

// A language tag or locale name ("fr", "pt-BR", "fr_FR.UTF-8"): two or three letters, then
// optionally a region, script, charset or modifier. Gives the lowercase language part; empty
// for anything else ("english", "C", "12"), which is a mistake rather than a language.
std::string LanguagePart(const std::string& v) {
    if (v.size() > 32) return "";
    std::string code;
    size_t i = 0;
    for (; i < v.size() && std::isalpha(static_cast<unsigned char>(v[i])); ++i)
        code += char(std::tolower(static_cast<unsigned char>(v[i])));
    if (code.size() < 2 || code.size() > 3) return "";
    if (i < v.size() && std::string_view("-_.@").find(v[i]) == std::string_view::npos) return "";
    for (; i < v.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(v[i])) &&
            std::string_view("-_.@").find(v[i]) == std::string_view::npos)
            return "";
    return code;
}

}  // namespace

int ParseDisplayOption(int argc, const char* const* argv, int i, DisplayOptions& o,
                       std::string& error) {
    const std::string opt = argv[i];
    auto value = [&](std::string& v) { return OptionValue(argc, argv, i, v, error); };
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
        o.lang = LanguagePart(v);
        if (o.lang.empty()) {
            error = "--lang needs a language code such as en, fr or es, got '" + v + "'";
            return -1;
        }
        return 2;
    }
    return 0;
}

std::string GameLanguage(const std::string& langOption) {
    if (!langOption.empty()) return langOption;
    std::string desktop = rt::DesktopLanguage();
    return desktop.empty() ? "en" : desktop;
}

std::string MissingTranslationWarning(const std::string& lang, const std::string& translationsDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (lang.empty() || lang == "en" ||
        fs::is_regular_file(fs::path(translationsDir) / (lang + ".tsv"), ec))
        return "";
    std::set<std::string> have;
    for (const auto& e : fs::directory_iterator(translationsDir, ec))
        if (e.path().extension() == ".tsv" && e.is_regular_file(ec))
            have.insert(e.path().stem().string());
    std::string line =
        "--lang " + lang + ": no translation for this language; the texts are in English";
    if (!have.empty()) {
        const char* sep = " (translations: ";
        for (const std::string& l : have) line += sep + l, sep = ", ";
        line += ")";
    }
    return line;
}
