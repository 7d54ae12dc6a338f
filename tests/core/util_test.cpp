#include "core/util.h"

#include <gtest/gtest.h>

#include <map>

#include "app/game_fixture.h"
#include "core/saved_state.h"
#include "core/tb_utils.h"

namespace {

class UtilTest : public GameTest {
  protected:
    void SetUp() override { Start(); }
};

TEST_F(UtilTest, OnePassOfTheHundredDeckDealsEveryCardOnce) {
    TBUtils::InitFrameRate();
    ASSERT_EQ(TBUtils::lengthRandom100, 2950);
    std::map<int, int> seen;
    for (int i = 0; i < 2950; ++i) ++seen[TBUtils::GetRandom100()];
    for (int v = 0; v <= 100; ++v) {
        // Integer division gives the ten numbers of a decade the same weight: 10 to 19 appear once
        // each, 90 to 99 appear 81 times each, and 100 appears 100 times. Ten times (1 + 4 + ... +
        // 81) is 2850, and the 100 copies of 100 make 2950.
        int want = (v / 10) * (v / 10);
        // Values 0 to 9 have weight zero, so the check there is that they have no entry in the map
        // at all.
        EXPECT_EQ(want ? seen[v] : int(seen.count(v)), want) << v;
    }
    // The deck is built once; later calls only reshuffle it.
    TBUtils::InitFrameRate();
    EXPECT_EQ(TBUtils::lengthRandom100, 2950);
}

TEST(UtilRandom, SameSeedSameDrawsAndRangesHold) {
    auto draw = [] {
        std::vector<int> v(20);
        for (int i = 0; i < 20; ++i) v[size_t(i)] = i;
        Util::Shuffle(v);
        v.push_back(int(Util::GetRandomNumber(0.0f, 1000.0f)));
        return v;
    };
    Util::Seed(42);
    auto a = draw();
    // Reseeding must restart both the shuffle and the float draw, since the compared list holds 20
    // shuffled numbers and one drawn number.
    Util::Seed(42);
    EXPECT_EQ(draw(), a);
    Util::Seed(43);
    EXPECT_NE(draw(), a);
    for (int i = 0; i < 1000; ++i) {
        float f = Util::GetRandomNumber(-2.0f, 3.0f);
        ASSERT_TRUE(f >= -2.0f && f < 3.0f);
        double d = Util::GetRandomNumber(5.0, 6.0);
        ASSERT_TRUE(d >= 5.0 && d < 6.0);
        // With four bounds the result falls in one of two ranges, so nothing from 1 up to 10 may
        // come out.
        float e = Util::GetRandomNumber(0.0f, 1.0f, 10.0f, 11.0f);
        ASSERT_TRUE((e >= 0 && e < 1) || (e >= 10 && e < 11));
    }
    EXPECT_EQ(Util::GetRandomInt(3, 3), 3);
    std::vector<int> one{7};
    Util::Shuffle(one);  // a list of one stays as it is
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST_F(UtilTest, LastScoreRaisesTheBestOnlyWhenHigher) {
    Util::SetBestScore(100);
    Util::SetLastScore(120);
    EXPECT_EQ(Util::GetLastScore(), 120);
    EXPECT_EQ(Util::GetBestScore(), 120);
    Util::SetLastScore(50);
    EXPECT_EQ(Util::GetLastScore(), 50);
    EXPECT_EQ(Util::GetBestScore(), 120);
    EXPECT_FALSE(Saved::Cumulated_Score.Has());  // the wheel is off: nothing summed
    // The setter adds to the stored sum: 30 and then 12 read back as 42.
    Util::SetCumulatedScore(30);
    Util::SetCumulatedScore(12);
    EXPECT_EQ(Util::GetCumulatedScore(), 42);
    Util::ResetCumulatedScore();
    EXPECT_FALSE(Saved::Cumulated_Score.Has());
}

struct DeviceCase {
    int api;
    int fps;
    float maxStep;
    int renderWidth;
    int refresh;
    bool old;
};
void PrintTo(const DeviceCase& c, std::ostream* os) {
    *os << "Api" << c.api << "_" << c.fps << "fps" << (c.old ? "_Old" : "");
}

class DeviceTest : public GameTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceTest, ApiLevelSetsFrameRateResolutionAndAge) {
    const DeviceCase c = GetParam();
    AppConfig cfg;
    cfg.apiLevel = c.api;
    Start(cfg);
    app->StepSeconds(0.1);  // start-up applies the settings
    EXPECT_EQ(TBUtils::getSDKInt(), c.api);
    EXPECT_EQ(rt::Time::targetFrameRate(), c.fps);
    EXPECT_FLOAT_EQ(rt::Time::maximumDeltaTime(), c.maxStep);
    EXPECT_EQ(TBUtils::renderWidth, c.renderWidth);
    EXPECT_EQ(TBUtils::refreshRate, c.refresh);
    EXPECT_EQ(TBUtils::isOldDevice(), c.old);
}

INSTANTIATE_TEST_SUITE_P(Levels, DeviceTest,
                         ::testing::Values(DeviceCase{23, 60, 5.0f / 12, 378, 60, true},
                                           DeviceCase{22, 40, 5.0f, 540, 40, true},
                                           DeviceCase{33, 60, 5.0f / 12, 378, 60, false}),
                         [](const auto& i) { return ::testing::PrintToString(i.param); });

}  // namespace
