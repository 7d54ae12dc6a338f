#include "platform/services/haptics.h"

#include <gtest/gtest.h>

namespace {

TEST(Haptics, SwitchSilencesEveryKind) {
    rt::DesktopHaptics h;
    rt::Haptics& api = h;
    api.Play(rt::HapticKind::Success);
    api.SetEnabled(false);
    // Played while switched off, so none of these may turn up in the history, not even after
    // switching on again.
    for (auto k :
         {rt::HapticKind::Failure, rt::HapticKind::LightImpact, rt::HapticKind::HeavyImpact})
        api.Play(k);
    api.SetEnabled(true);
    api.Play(rt::HapticKind::HeavyImpact);
    EXPECT_EQ(h.played,
              (std::vector<rt::HapticKind>{rt::HapticKind::Success, rt::HapticKind::HeavyImpact}));
}

TEST(Haptics, TheDesktopHistoryIsBounded) {
    rt::DesktopHaptics h;
    // Overfills the history three times and makes only the last play a Failure, so back() shows
    // that the old entries are dropped and not the new ones.
    for (size_t i = 0; i < 3 * rt::DesktopHaptics::kHistory; ++i)
        h.Play(i + 1 == 3 * rt::DesktopHaptics::kHistory ? rt::HapticKind::Failure
                                                         : rt::HapticKind::LightImpact);
    EXPECT_EQ(h.played.size(), rt::DesktopHaptics::kHistory);
    EXPECT_EQ(h.played.back(), rt::HapticKind::Failure);
    // The count goes on past the bound, so it also covers plays no longer in the history.
    EXPECT_EQ(h.count, 3 * (long long)rt::DesktopHaptics::kHistory);
}

}  // namespace
