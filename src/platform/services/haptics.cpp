/*
 * Records, counts and logs each request that passes the switch in Haptics::Play, and forwards it
 * to the game controller.
 */
#include "platform/services/haptics.h"

#include "platform/services/controller_rumble.h"
#include "platform/services/log.h"

namespace rt {

const char* HapticKindName(HapticKind k) {
    switch (k) {
        case HapticKind::Success:
            return "success";
        case HapticKind::Failure:
            return "failure";
        case HapticKind::LightImpact:
            return "light impact";
        default:
            return "heavy impact";
    }
}

void DesktopHaptics::Feedback(HapticKind k) {
    // Dropping the oldest first keeps the bound: after 70 requests played holds 64 and count is
    // 70.
    if (played.size() >= kHistory) played.erase(played.begin());
    played.push_back(k);
    ++count;
    ControllerRumble::Play(k);
    log::Debug(std::string("haptic: ") + HapticKindName(k));
}

}  // namespace rt
