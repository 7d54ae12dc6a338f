#pragma once
// The value that follows an option taking one.
#include <string>

// Sets `value` to argv[i + 1]; false with `error` when there is none or when it is itself an
// option: `--data-dir --headless` has forgotten its folder rather than named one "--headless".
// A file whose name starts with "--" is still reachable as ./--name.
inline bool OptionValue(int argc, const char* const* argv, int i, std::string& value,
                        std::string& error) {
    const std::string opt = argv[i];
    if (i + 1 >= argc) {
        error = opt + " needs a value";
        return false;
    }
    const std::string next = argv[i + 1];
    if (next.rfind("--", 0) == 0) {
        error = opt + " needs a value, got the option '" + next + "'";
        return false;
    }
    value = next;
    return true;
}
