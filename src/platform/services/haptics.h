#pragma once
// Haptic feedback: four kinds and one global switch that silences every request.
#include <cstddef>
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

// Desktop: nothing to shake; records the latest requests (a bounded history, so a long
// session does not grow) and logs each at debug level.
class DesktopHaptics : public Haptics {
  public:
    static constexpr size_t kHistory = 64;
    std::vector<HapticKind> played;  // the latest kHistory, oldest first
    long long count = 0;             // every request ever played

  protected:
    void Feedback(HapticKind k) override;
};

}  // namespace rt
