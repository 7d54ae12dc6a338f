/*
 * Replaces the translation service with a fixed table while an object lives; an unknown term comes
 * back unchanged from Translate but as nullopt from Find.
 */
#pragma once
// A translation with a few fixed texts, installed for one scope.
#include <map>
#include <string>

#include "platform/services/services.h"
#include "platform/services/translation.h"

class FakeTranslation : public rt::Translation {
  public:
    // The initialiser list saves the installed service before the body overwrites it.
    explicit FakeTranslation(std::map<std::string, std::string> texts)
        : texts_(std::move(texts)), previous_(rt::Services::Get().translation) {
        rt::Services::Get().translation = this;
    }
    // Instances must end in reverse order of creation, or a dead one is put back.
    ~FakeTranslation() override { rt::Services::Get().translation = previous_; }
    std::string Translate(const std::string& term) override {
        auto it = texts_.find(term);
        return it == texts_.end() ? term : it->second;
    }
    std::optional<std::string> Find(const std::string& term) override {
        auto it = texts_.find(term);
        if (it == texts_.end()) return std::nullopt;
        return it->second;
    }
    bool SetLanguage(const std::string&) override { return false; }
    const std::string& language() const override { return language_; }

  private:
    std::map<std::string, std::string> texts_;
    rt::Translation* previous_;
    std::string language_ = "en";
};
