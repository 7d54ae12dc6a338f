/*
 * Checks the median, 95th percentile and maximum of recorded frame times, the JSON made from them,
 * and the cases of no sample and one.
 */
#include "platform/render/frame_stats.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(FrameStats, MedianP95MaxAndJson) {
    FrameStats s;
    for (int i = 1; i <= 100; ++i) s.Add(i, 2 * i);
    TimeSummary u = s.update();
    // With 1 to 100 the median is the mean of 50 and 51, while p95 is an actual sample, the 95th.
    EXPECT_DOUBLE_EQ(u.median, 50.5);
    EXPECT_DOUBLE_EQ(u.p95, 95);
    EXPECT_DOUBLE_EQ(u.max, 100);
    EXPECT_DOUBLE_EQ(s.render().max, 200);
    std::string j = s.ToJson();
    EXPECT_NE(j.find("\"frames\": 100"), std::string::npos);
    EXPECT_NE(j.find("\"render\": {\"median_ms\": 101.000"), std::string::npos);
    EXPECT_FALSE(s.WriteJson("/nonexistent-dir/stats.json"));
}

TEST(FrameStats, EmptyAndSingle) {
    EXPECT_EQ(FrameStats::Summarize({}).count, 0u);
    TimeSummary one = FrameStats::Summarize({3.0});
    EXPECT_DOUBLE_EQ(one.median, 3);
    EXPECT_DOUBLE_EQ(one.p95, 3);
}

}  // namespace
}  // namespace rt
