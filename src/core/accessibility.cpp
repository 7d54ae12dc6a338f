#include "core/accessibility.h"

#include "core/saved_state.h"
#include "platform/ui/text_layout.h"

namespace Accessibility {
namespace {
bool platformReducedMotion = false;
}  // namespace

bool ColourSafe() {
    return Saved::ColourSafe.Get();
}

void SetColourSafe(bool on) {
    Saved::ColourSafe.Set(on);
    Prefs::Save();
}

bool ReducedMotion() {
    return Saved::ReducedMotion.Has() ? Saved::ReducedMotion.Get() : platformReducedMotion;
}

void SetReducedMotion(bool on) {
    Saved::ReducedMotion.Set(on);
    Prefs::Save();
}

void SetPlatformPrefersReducedMotion(bool on) {
    platformReducedMotion = on;
}

int Sensitivity() {
    return Saved::SteerSensitivity.Get();
}

void SetSensitivity(int step) {
    Saved::SteerSensitivity.Set(step);
    Prefs::Save();
}

float SteerGainAt(int step) {
    // Each step a quarter more than the one below, so a step feels alike either way; the
    // middle one is exactly 1.
    static constexpr float kGains[kSensitivitySteps] = {0.64f, 0.8f, 1.0f, 1.25f, 1.5625f};
    if (step < 0) step = 0;
    if (step >= kSensitivitySteps) step = kSensitivitySteps - 1;
    return kGains[step];
}

float SteerGain() {
    return SteerGainAt(Sensitivity());
}

bool LargeText() {
    return Saved::LargeText.Get();
}

void SetLargeText(bool on) {
    Saved::LargeText.Set(on);
    Prefs::Save();
    rt::SetLargerTextScale(TextScale());  // at once, for every label
}

float TextScale() {
    return LargeText() ? kLargeTextScale : 1.0f;
}

}  // namespace Accessibility
