#pragma once
// Haptic feedback: four kinds and one global switch that silences every request.
#include <vector>

namespace rt {

enum class HapticKind { Success, Failure, LightImpact, HeavyImpact };

const char* HapticKindName(HapticKind k);

class Haptics {
  public:
    virtual ~Haptics() = default;
    // Ignored while switched off.
    void Play(HapticKind k) {
        if (enabled_) Feedback(k);
    }
    void SetEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

  protected:
    virtual void Feedback(HapticKind k) = 0;

  private:
    bool enabled_ = true;
};

// Desktop: nothing to shake; records each request and logs it at debug level.
class DesktopHaptics : public Haptics {
  public:
    std::vector<HapticKind> played;

  protected:
    void Feedback(HapticKind k) override;
};

}  // namespace rt
