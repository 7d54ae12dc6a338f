#include "app/summary.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// JSON has no NaN or infinity: a stored float that is one is written as null, so the summary
// stays valid JSON.
TEST(RunSummaryTest, NonFiniteStoredFloatsAreNull) {
    rt::PreferenceStore store;
    store.SetFloat("a", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("b", std::numeric_limits<float>::infinity());
    store.SetFloat("c", -std::numeric_limits<float>::infinity());
    store.SetFloat("d", 0.5f);
    RunSummary summary;
    const std::string json = summary.ToJson(store);
    EXPECT_NE(json.find("\"a\": null,\n    \"b\": null,\n    \"c\": null,\n    \"d\": 0.5\n"),
              std::string::npos)
        << json;
}

// Without a summary file the runs are only counted: memory stays flat over any session.
TEST(RunSummaryTest, WithoutAFileRunsAreCountedNotKept) {
    RunSummary counting(/*keepRuns=*/false);
    for (int i = 0; i < 3; ++i) RunResults::onRunEnded.Invoke(RunResult{});
    EXPECT_EQ(counting.runCount(), 3);
    EXPECT_TRUE(counting.runs().empty());
}

}  // namespace
