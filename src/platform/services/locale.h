#pragma once
// The desktop's language, as its locale variables give it.
#include <functional>
#include <string>

namespace rt {

// The language part of a locale name: "fr_FR.UTF-8" -> "fr", "es-ES" -> "es", "C" -> "".
std::string LanguageOfLocale(const std::string& locale);

// The first language named by LANGUAGE (a colon-separated list), LC_ALL, LC_MESSAGES or LANG,
// in that order; "" when none names one. `getenv` is the environment (std::getenv by default).
std::string DesktopLanguage(const std::function<const char*(const char*)>& getenv = {});

}  // namespace rt
