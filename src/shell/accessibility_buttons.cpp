#include "shell/accessibility_buttons.h"

#include "core/accessibility.h"
#include "platform/tween/shortcuts.h"
#include "shell/tb_localization_manager.h"

namespace A = Accessibility;

const char* AccessibilityButton::Term(Kind k) {
    switch (k) {
        case Kind::ColourSafe:
            return "COLOUR_SAFE";
        case Kind::ReducedMotion:
            return "REDUCED_MOTION";
        case Kind::Sensitivity:
            return "SENSITIVITY";
        case Kind::LargeText:
            return "LARGE_TEXT";
    }
    return "";
}

void AccessibilityButton::Start() {
    Show();
}

void AccessibilityButton::Show() {
    if (onMark) {
        bool on = false;
        if (kind == Kind::ColourSafe) on = A::ColourSafe();
        if (kind == Kind::ReducedMotion) on = A::ReducedMotion();
        if (kind == Kind::LargeText) on = A::LargeText();
        onMark->SetActive(on);
    }
    if (value) value->text = std::to_string(A::Sensitivity() + 1);
}

std::string AccessibilityButton::Describe() const {
    static const char* const kEnglish[] = {"Colour-safe colours", "Reduced motion",
                                           "Steering sensitivity", "Larger text"};
    std::string name = TBLocalizationManager::TranslateOr(Term(kind), kEnglish[int(kind)]);
    std::string state;
    switch (kind) {
        case Kind::ColourSafe:
        case Kind::ReducedMotion:
        case Kind::LargeText: {
            const bool on = kind == Kind::ColourSafe      ? A::ColourSafe()
                            : kind == Kind::ReducedMotion ? A::ReducedMotion()
                                                          : A::LargeText();
            state = on ? TBLocalizationManager::TranslateOr("SETTING_ON", "on")
                       : TBLocalizationManager::TranslateOr("SETTING_OFF", "off");
            break;
        }
        case Kind::Sensitivity:
            state =
                std::to_string(A::Sensitivity() + 1) + "/" + std::to_string(A::kSensitivitySteps);
            break;
    }
    // The order of name and state is the language's ("{NAME}: {STATE}" in English).
    std::string line = TBLocalizationManager::TranslateOr("SETTING_STATE", "{NAME}: {STATE}");
    if (auto at = line.find("{NAME}"); at != std::string::npos) line.replace(at, 6, name);
    if (auto at = line.find("{STATE}"); at != std::string::npos) line.replace(at, 7, state);
    return line;
}

void AccessibilityButton::OnClicked() {
    switch (kind) {
        case Kind::ColourSafe:
            A::SetColourSafe(!A::ColourSafe());
            break;
        case Kind::ReducedMotion:
            A::SetReducedMotion(!A::ReducedMotion());
            break;
        case Kind::Sensitivity:
            A::SetSensitivity((A::Sensitivity() + 1) % A::kSensitivitySteps);
            break;
        case Kind::LargeText:
            A::SetLargeText(!A::LargeText());
            break;
    }
    Show();
    if (hint) {
        hint->text = Describe();
        if (auto* g = hint->gameObject()->GetComponent<rt::CanvasGroup>()) {
            rt::DOKill(&g->alpha);  // a fade still under way would dim it again
            g->alpha = 1;
        }
    }
}
