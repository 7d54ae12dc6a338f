/*
 * Checks how the desktop language is chosen from locale settings. LanguageOfLocale cuts a
 * two-letter code out of one locale name, and DesktopLanguage applies a fixed order of environment
 * variables, read here through a lookup function so that the real environment plays no part.
 */
#include "platform/services/locale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(LocaleTest, TheLanguagePartOfALocaleName) {
    // An empty code means no usable language. That covers C and POSIX, and also names whose
    // language part is not two letters, such as f, fr1 or a path.
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"es-ES", "es"}, {"en_GB@euro", "en"},
        {"FR", "fr"},          {"de", "de"},    {"C", ""},
        {"C.UTF-8", ""},       {"POSIX", ""},   {"", ""},
        {"../x", ""},          {"f", ""},       {"fr1_FR", ""},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(rt::LanguageOfLocale(locale), code) << locale;
}

TEST(LocaleTest, LanguageListThenLcAllThenLcMessagesThenLang) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* expected;
    };
    const Case cases[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "es"},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "fr_FR"}}, "en"},
        {{{"LANGUAGE", "es:fr"}, {"LC_ALL", "fr_FR"}}, "es"},
        {{{"LANGUAGE", ":C:fr"}, {"LANG", "es_ES"}}, "fr"},  // empty and "C" entries skipped
        {{{"LC_ALL", "C"}, {"LANG", "fr_FR"}}, ""},          // the set variable decides
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Behaves like getenv: null for a variable that is not set, otherwise a pointer into the
        // case's own map, which stays valid for the whole call.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(rt::DesktopLanguage(env), c.expected);
    }
}

}  // namespace
