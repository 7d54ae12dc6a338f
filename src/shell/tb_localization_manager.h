#pragma once
// The one front of the translation facility: every text the game translates goes through
// Translate. An unknown term gives "", so callers with a built-in English text can fall back
// to it (TranslateOr).
#include <string>

#include "platform/runtime/component.h"

class TBLocalizationManager : public rt::Component {
  public:
    RT_COMPONENT(TBLocalizationManager)

    static inline TBLocalizationManager* instance = nullptr;
    bool ENABLE_LOCALIZATION = true;

    // The term's text in the current language (English where the language lacks it); "" when
    // the term has no text at all, or there is no facility.
    static std::string Translate(const std::string& term);
    // Translate, or `english` when that gives "".
    static std::string TranslateOr(const std::string& term, const std::string& english);
    // TranslateOr for a text that goes with the number n: its plural form for n when the
    // language has one.
    static std::string TranslateCount(const std::string& term, const std::string& english,
                                      long long n);
    // TranslateCount with every "{[XXX]}" replaced by n.
    static std::string TranslateNumber(const std::string& term, const std::string& english, int n);

  protected:
    void Awake() override;
    void OnDestroy() override;
};
