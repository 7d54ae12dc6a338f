#include "app/automation_options.h"

#include <cmath>
#include <cstdlib>

#include "app/option_value.h"
#include "core/debug.h"

const char* const kAutomationOptionsUsage =
    "  --click TARGET@S      at S seconds press and release the interface element TARGET\n"
    "                        (object name, path Parent/Child or visible text) at its centre,\n"
    "                        through the touch routing; repeatable. One that is missing,\n"
    "                        inactive, hidden, not interactable or covered is skipped with a\n"
    "                        warning line, and so is one still due when the run ends\n"
    "  --ui-tree FILE@S      write the interface tree at S seconds as JSON (name, path, text,\n"
    "                        rect in window pixels from the top left, alpha, active,\n"
    "                        interactable)\n"
    "  --flag NAME=on|off    switch one build flag for this run; repeatable\n"
    "  --version             print the version and exit\n";

namespace {

// "X@S": X non-empty, S seconds of 0 or more. The last '@' splits, so X may hold one.
bool SplitAt(const std::string& v, std::string& what, double& at) {
    const size_t sep = v.rfind('@');
    if (sep == std::string::npos || sep == 0 || sep + 1 >= v.size()) return false;
    what = v.substr(0, sep);
    const std::string s = v.substr(sep + 1);
    char* end = nullptr;
    at = std::strtod(s.c_str(), &end);
    // The number must use up the whole text, so "2s" fails, and isfinite refuses "inf" and "nan",
    // which strtod accepts.
    return end && *end == 0 && std::isfinite(at) && at >= 0;
}

}  // namespace

int ParseAutomationOption(int argc, const char* const* argv, int i, AutomationOptions& o,
                          std::string& error) {
    const std::string opt = argv[i];
    if (opt != "--click" && opt != "--ui-tree" && opt != "--flag") return 0;
    std::string v;
    if (!OptionValue(argc, argv, i, v, error)) return -1;
    if (opt == "--click") {
        rt::UiClick c;
        if (!SplitAt(v, c.target, c.at)) {
            error =
                "--click needs TARGET@SECONDS (for example ButtonSwitchMode@2), got '" + v + "'";
            return -1;
        }
        o.clicks.push_back(std::move(c));
    } else if (opt == "--ui-tree") {
        UiTreeRequest t;
        if (!SplitAt(v, t.file, t.at)) {
            error = "--ui-tree needs FILE@SECONDS (for example tree.json@2), got '" + v + "'";
            return -1;
        }
        o.trees.push_back(std::move(t));
    } else {
        const size_t eq = v.find('=');
        const std::string name = v.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : v.substr(eq + 1);
        if (eq == std::string::npos || (value != "on" && value != "off")) {
            error = "--flag needs NAME=on or NAME=off, got '" + v + "'";
            return -1;
        }
        bool known = false;
        for (const Debug::Flag& f : Debug::Flags()) known = known || name == f.name;
        if (!known) {
            error = "--flag: unknown flag '" + name + "'; the flags are " + Debug::FlagNames();
            return -1;
        }
        o.flags.emplace_back(name, value == "on");
    }
    return 2;
}
