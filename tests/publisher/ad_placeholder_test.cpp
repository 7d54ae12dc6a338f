#include "publisher/ad_placeholder.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/input/input.h"
#include "platform/publisher_kit/publisher_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace {

rt::StandInKitOptions AdsOn() {
    rt::StandInKitOptions o;
    o.ads = true;
    o.interstitialFreeRuns = 0;  // the placeholder, not the pacing, is under test here
    return o;
}

class AdPlaceholderTest : public ::testing::Test {
  protected:
    rt::World world;
    // Members are built in the order they are declared, so world has to stay above ui, whose
    // initialiser calls into it.
    rt::UiSystem& ui = world.Extension<rt::UiSystem>();
    rt::StandInPublisherKit kit{AdsOn()};
    AdPlaceholder* ad = nullptr;
    // Empty means that no answer has come yet, which is different from an answer of false.
    std::optional<bool> watched;

    void SetUp() override {
        ui.SetScreenSize(540, 960);
        world.AddSystem(&kit);
        rt::PublisherKit::current = &kit;
        ad = AdPlaceholder::Create(world);
        Frame();
    }
    void TearDown() override {
        // The kit is declared after the world and so is destroyed before it. The world and the
        // static pointer both have to let go of it first.
        world.RemoveSystem(&kit);
        rt::PublisherKit::current = nullptr;
    }
    void Frame() { world.Step(1.0 / 60); }
    void Seconds(double s) {
        // Adding a half rounds to the nearest frame, so 0.5 seconds is 30 frames. A slightly
        // negative time, such as -1/60, runs none.
        for (int i = 0; i < int(s * 60 + 0.5); ++i) Frame();
    }
    void ShowVideo() {
        kit.ShowRewardedVideo([this](bool w) { watched = w; });
        Frame();
    }
    rt::Vec2 CloseCentre() {
        ui.Layout();
        return ad->close->gameObject()->GetComponent<rt::RectTransform>()->windowRect().center();
    }
};

void ExpectHidden(const AdPlaceholder& ad) {
    EXPECT_FALSE(ad.shown());
    EXPECT_FLOAT_EQ(ad.group->alpha, 0);
    EXPECT_FALSE(ad.group->blocksTouches);
    EXPECT_FALSE(ad.group->interactable);
}

TEST_F(AdPlaceholderTest, HiddenAndSeeThroughWhileNothingShows) {
    ExpectHidden(*ad);
    // False means that the interface did not take the touch. The first one lands in the middle of
    // the screen, the second right on the hidden close button.
    EXPECT_FALSE(ui.OnTouch(0, rt::UiTouchPhase::Began, 270, 480));
    EXPECT_FALSE(ui.OnTouch(1, rt::UiTouchPhase::Began, CloseCentre().x, CloseCentre().y));

    // Its own object outlives a scene load, and a second Create does not make another.
    world.scenes().Register(0, "Empty", [](rt::World&) {});
    world.scenes().LoadScene(0);
    Frame();
    Frame();
    EXPECT_EQ(AdPlaceholder::instance, ad);
    EXPECT_EQ(AdPlaceholder::Create(world), ad);
}

TEST_F(AdPlaceholderTest, ShowsTheTitleOfWhatIsOnScreen) {
    ShowVideo();
    EXPECT_TRUE(ad->shown());
    EXPECT_FLOAT_EQ(ad->group->alpha, 1);
    EXPECT_EQ(ad->title->text, AdPlaceholder::kVideoTitle);
    // ShowVideo has already run one frame, so three more seconds carry the video just past its
    // end.
    Seconds(3);
    ExpectHidden(*ad);
    EXPECT_EQ(watched, true);

    bool closed = false;
    kit.OnGameFinished(0);  // interstitials come at the end of a run
    kit.ShowInterstitial([&] { closed = true; });
    Frame();
    EXPECT_TRUE(ad->shown());
    EXPECT_EQ(ad->title->text, AdPlaceholder::kInterstitialTitle);
    ad->close->Click();
    EXPECT_TRUE(closed);
    ExpectHidden(*ad);
}

TEST_F(AdPlaceholderTest, CountdownFollowsTheSecondsLeft) {
    ShowVideo();
    struct Case {
        double at;  // seconds since the video started (about)
        const char* text;
    };
    // The text is the time left rounded up: at 0.5 there are 2.5 seconds to go and it reads 3, at
    // 2.95 there is 0.05 to go and it still reads 1.
    const Case cases[] = {{0, "3"}, {0.5, "3"}, {1.5, "2"}, {2.5, "1"}, {2.95, "1"}};
    // ShowVideo ran one frame. The case at 0 therefore steps nothing and t stays at 1/60; the case
    // at 0.5 then steps the remaining 29 frames.
    double t = 1.0 / 60;
    for (const Case& c : cases) {
        Seconds(c.at - t);
        t = std::max(t, c.at);
        SCOPED_TRACE(c.at);
        EXPECT_EQ(ad->countdown->text, c.text);
        EXPECT_NEAR(kit.secondsLeft(), 3 - t, 0.02);
    }
}

TEST_F(AdPlaceholderTest, PressingCloseEndsTheVideoUnwatched) {
    ShowVideo();
    Seconds(1);
    rt::Vec2 x = CloseCentre();
    EXPECT_TRUE(ui.OnTouch(0, rt::UiTouchPhase::Began, x.x, x.y));
    EXPECT_FALSE(watched.has_value());  // a press alone does nothing
    EXPECT_TRUE(ui.OnTouch(0, rt::UiTouchPhase::Ended, x.x, x.y));
    EXPECT_EQ(watched, false);
    ExpectHidden(*ad);
    EXPECT_FALSE(kit.showing());
}

int touchStarts = 0;
void CountTouchStart(const rt::Gesture&) {
    ++touchStarts;
}

TEST_F(AdPlaceholderTest, TouchesNeverReachTheGameWhileShown) {
    rt::Input& input = world.Extension<rt::Input>();
    input.onTouchStart.AddListener(&CountTouchStart);
    touchStarts = 0;

    ShowVideo();
    input.PushTouch(0, rt::TouchPhase::Down, 270, 700);
    Frame();
    input.PushTouch(0, rt::TouchPhase::Up, 270, 700);
    Frame();
    EXPECT_EQ(touchStarts, 0);
    EXPECT_TRUE(kit.showing());  // a tap on the panel is not the close control

    // The same press at the same point now gets through, which shows that it was the advertisement
    // that held back the first one.
    kit.CloseAdvertisement();
    Frame();
    input.PushTouch(0, rt::TouchPhase::Down, 270, 700);
    Frame();
    EXPECT_EQ(touchStarts, 1);
}

}  // namespace
