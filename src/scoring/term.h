#pragma once
// A translation term in the current language, or its English text when the lookup has none.
#include <string>

#include "platform/services/services.h"
#include "platform/services/translation.h"

namespace Scoring {
inline std::string Term(const std::string& term, const std::string& english) {
    try {
        if (rt::Translation* t = rt::Services::Get().translation)
            if (auto text = t->Find(term); text && !text->empty()) return *text;
    } catch (...) {
    }
    return english;
}
}  // namespace Scoring
