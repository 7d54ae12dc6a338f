/*
 * Turns a URL query into an argument list by cutting it at each '&' and each pair at its first
 * '='. Decoding comes after the cutting, so an escaped "%26" or "%3D" inside a value does not
 * split it. A pair without '=' or with an unlisted key is dropped.
 */
#include "app/web_query.h"

#include <cctype>

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower needs an unsigned char value; a negative char would be undefined behaviour.
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Percent-escapes and '+' as a space; a broken escape stays as it is.
std::string Decode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. In "100%" no digits follow, so the '%' is
            // kept.
            out += char(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> QueryArguments(const std::string& query) {
    static const char* const kAllowed[] = {"seed", "autoplay", "continue", "lang", "fps"};
    std::vector<std::string> args{"pogward"};
    size_t at = !query.empty() && query[0] == '?' ? 1 : 0;
    while (at < query.size()) {
        size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(at, end - at);
        at = end + 1;
        const size_t eq = pair.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = Decode(pair.substr(0, eq));
        for (const char* k : kAllowed)
            if (key == k) {
                args.push_back("--" + key);
                args.push_back(Decode(pair.substr(eq + 1)));
            }
    }
    return args;
}
