// The stand-in kit paces interstitials as publishers do: none in the session's first three
// runs, then at most one a minute of real time.
#include <gtest/gtest.h>

#include "platform/publisher_kit/publisher_kit.h"
#include "platform/runtime/world.h"

namespace rt {
namespace {

TEST(InterstitialPacing, NoneInTheFirstThreeRunsThenOneAMinute) {
    World world;
    StandInKitOptions o;
    o.ads = true;
    StandInPublisherKit kit(o);
    world.AddSystem(&kit);
    auto seconds = [&](double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) world.Step(1.0 / 60);
    };
    int shown = 0;
    auto endRun = [&] {
        kit.OnGameFinished(10);
        if (kit.IsInterstitialAvailable()) {
            ++shown;
            kit.ShowInterstitial({});
        }
        seconds(3.5);  // the advertisement (3 s) ends before the next run
    };
    for (int run = 0; run < 3; ++run) endRun();
    EXPECT_EQ(shown, 0) << "the first three runs are free";
    endRun();
    EXPECT_EQ(shown, 1);
    seconds(20);
    endRun();
    EXPECT_EQ(shown, 1) << "24 s after the last one: too soon";
    seconds(35);
    endRun();
    EXPECT_EQ(shown, 2) << "a minute later the next one may come";
    // Asked for when pacing says no, it shows nothing and the caller goes on at once.
    bool done = false;
    kit.ShowInterstitial([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(kit.showing());
    world.RemoveSystem(&kit);
}

TEST(InterstitialPacing, RewardedVideosAreNotPaced) {
    StandInKitOptions o;
    o.ads = true;
    StandInPublisherKit kit(o);
    EXPECT_FALSE(kit.IsInterstitialAvailable());
    EXPECT_TRUE(kit.IsRewardedVideoAvailable()) << "the player asks for those";
}

}  // namespace
}  // namespace rt
