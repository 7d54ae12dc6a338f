#include "platform/services/haptics.h"

#include <gtest/gtest.h>

namespace {

TEST(Haptics, SwitchSilencesEveryKind) {
    rt::DesktopHaptics h;
    rt::Haptics& api = h;
    api.Play(rt::HapticKind::Success);
    api.SetEnabled(false);
    for (auto k :
         {rt::HapticKind::Failure, rt::HapticKind::LightImpact, rt::HapticKind::HeavyImpact})
        api.Play(k);
    api.SetEnabled(true);
    api.Play(rt::HapticKind::HeavyImpact);
    EXPECT_EQ(h.played,
              (std::vector<rt::HapticKind>{rt::HapticKind::Success, rt::HapticKind::HeavyImpact}));
}

}  // namespace
