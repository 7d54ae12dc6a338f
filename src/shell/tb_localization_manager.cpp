#include "shell/tb_localization_manager.h"

#include "platform/runtime/world.h"
#include "platform/services/services.h"
#include "platform/services/translation.h"

std::string TBLocalizationManager::Translate(const std::string& term) {
    rt::Translation* t = rt::Services::Get().translation;
    if (!t || term.empty()) return "";
    // None of the shipped languages is written right to left, so texts go out as stored.
    return t->Find(term).value_or("");
}

std::string TBLocalizationManager::TranslateOr(const std::string& term,
                                               const std::string& english) {
    std::string text = Translate(term);
    return text.empty() ? english : text;
}

std::string TBLocalizationManager::TranslateCount(const std::string& term,
                                                  const std::string& english, long long n) {
    rt::Translation* t = rt::Services::Get().translation;
    if (!t || term.empty()) return english;
    std::string text = t->FindCount(term, n).value_or("");
    return text.empty() ? english : text;
}

void TBLocalizationManager::Awake() {
    // A second loading scene brings a second manager: the first one stays.
    if (instance && instance != this) {
        world().Destroy(gameObject());
        return;
    }
    instance = this;
    ENABLE_LOCALIZATION = true;
}

void TBLocalizationManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string TBLocalizationManager::TranslateNumber(const std::string& term,
                                                   const std::string& english, int n) {
    static const std::string kPlaceholder = "{[XXX]}";
    std::string text = TranslateCount(term, english, n);
    const std::string number = std::to_string(n);
    for (size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + number.size()))
        text.replace(at, kPlaceholder.size(), number);
    return text;
}
