/*
 * Derives a short lowercase language code from the environment. DesktopLanguage walks the LANGUAGE
 * list first, then the single variables, passing each candidate through LanguageOfLocale, where an
 * empty result means no language.
 */
#include "platform/services/locale.h"

#include <cctype>
#include <cstdlib>

namespace rt {

std::string LanguageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // A character that is neither a letter nor a separator rejects the whole name, so "e1_US"
        // gives "".
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" name no language.
    if (code.size() < 2 || code.size() > 3 || code == "posix") return "";
    return code;
}

std::string DesktopLanguage(const std::function<const char*(const char*)>& getenv) {
    auto get = [&](const char* name) -> std::string {
        // Unset and empty variables look the same from here on.
        const char* v = getenv ? getenv(name) : std::getenv(name);
        return v ? v : "";
    };
    const std::string list = get("LANGUAGE");
    size_t start = 0;
    // Entries that name no language are skipped: "C:fr_FR:en" passes over "C" and returns "fr".
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (auto code = LanguageOfLocale(list.substr(start, end - start)); !code.empty())
            return code;
        start = end + 1;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string v = get(name);
        if (v.empty()) continue;
        // The first variable that is set decides, even when it names no language ("C").
        return LanguageOfLocale(v);
    }
    return "";
}

}  // namespace rt
