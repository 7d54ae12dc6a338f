/*
 * Parses a window size such as 1280x720, with x or X between the numbers; the outputs change only
 * when both are within 16 to 16384.
 */
#include "platform/window/window.h"

namespace rt {

namespace {

bool ParseInt(std::string_view s, int& out) {
    // At most six digits keep v at or below 999999, so the sum can't overflow.
    if (s.empty() || s.size() > 6) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

}  // namespace

bool ParseWindowSize(std::string_view text, int& w, int& h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int a, b;
    if (!ParseInt(text.substr(0, x), a) || !ParseInt(text.substr(x + 1), b)) return false;
    if (a < 16 || b < 16 || a > 16384 || b > 16384) return false;
    w = a;
    h = b;
    return true;
}

}  // namespace rt
