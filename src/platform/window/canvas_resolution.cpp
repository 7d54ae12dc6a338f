#include "platform/window/canvas_resolution.h"

#include <algorithm>

namespace rt {

void CanvasResolution::Reset(double ratio, double floor) {
    floor_ = std::max(0.01, floor);
    ratio_ = std::max(floor_, ratio);
    frames_ = late_ = 0;
}

bool CanvasResolution::Add(double intervalMs) {
    // Intervals under 4 ms are doubled callbacks, not a display; none is faster than 144 Hz.
    if (!(intervalMs >= 4)) return false;
    intervalMs = std::max(intervalMs, 1000.0 / 144);
    if (display_ == 0 || intervalMs < display_) display_ = intervalMs;
    if (intervalMs > display_ * kLate) ++late_;
    if (++frames_ < kWindow) return false;
    const bool slow = late_ > kSlowAllowed;
    frames_ = late_ = 0;
    if (!slow || ratio_ <= floor_) return false;
    ratio_ = std::max(floor_, ratio_ * kStep);
    return true;
}

}  // namespace rt
