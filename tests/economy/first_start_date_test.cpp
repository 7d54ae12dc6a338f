#include "economy/first_start_date.h"

#include <gtest/gtest.h>

#include "core/saved_state.h"
#include "platform/services/log.h"
#include "platform/services/services.h"
#include "platform/storage/preference_store.h"

namespace {

using FirstStartDate::Clock;

class FirstStartDateDecoding : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::log::SetQuiet(true);
        rt::Services::Get().prefs = &store;
        FirstStartDate::now = [this] { return now; };
    }
    void TearDown() override {
        rt::Services::Get() = rt::Services{};
        FirstStartDate::now = [] { return Clock::now(); };
    }
    rt::PreferenceStore store;                                      // in memory
    const Clock::time_point now{std::chrono::seconds(1799020800)};  // 2027-01-04 UTC
};

// Odd stored values: each either names an instant the clock holds, counted from without
// overflow, or is replaced by now (the count starts again) and logged. Nothing else in the
// store is touched.
TEST_F(FirstStartDateDecoding, OddStoredValuesCountSafelyOrStartAgain) {
    struct Case {
        std::string text;
        bool decodes;
        int days;
    };
    const Case cases[] = {
        {"-8584343812854775808", true, 368},   // 2026-01-01, as the game writes it (local)
        {"639028224000000000", true, 368},     // the same instant without the local mark
        {"529122247631452242", true, 127573},  // 1677, the first tick the clock holds
        {"529122247631452241", false, 0},      // one tick before it
        {"713589688368547758", true, -85929},  // 2262, its last
        {"713589688368547759", false, 0},      // one tick past it
        {"3155378975999999999", false, 0},     // 9999-12-31, in the format but not the clock
        {"3155378976000000000", false, 0},     // past 9999
        {"-1", false, 0},                      // every bit set
        {"-9223372036854775808", false, 0},    // 0001-01-01, local
        {"9223372036854775807", false, 0},
        {"99999999999999999999", false, 0},  // beyond 64 bits
        {"", false, 0},
        {"garbage", false, 0},
        {" 639028224000000000", false, 0},
        {"+639028224000000000", false, 0},
        {"639028224000000000 ", false, 0},
        {std::string("639028224000000000\0junk", 23), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        store.DeleteAll();
        store.SetInt("_DIAMOND", 40);
        Saved::dateFirstStart.Set(c.text);
        EXPECT_EQ(FirstStartDate::Decode(c.text).has_value(), c.decodes);
        EXPECT_EQ(FirstStartDate::DaysSinceFirstStart(), c.days);
        EXPECT_EQ(Saved::dateFirstStart.Get(), c.decodes ? c.text : FirstStartDate::Encode(now));
        EXPECT_EQ(store.GetInt("_DIAMOND"), 40);
    }
}

// From one end of the clock's range to the other: more than its integer can count.
TEST_F(FirstStartDateDecoding, TheDayCountSpansTheWholeClock) {
    FirstStartDate::now = [] { return Clock::time_point::max(); };
    Saved::dateFirstStart.Set("529122247631452242");
    EXPECT_EQ(FirstStartDate::DaysSinceFirstStart(), 213503);
    FirstStartDate::now = [] { return Clock::time_point::min(); };
    Saved::dateFirstStart.Set("713589688368547758");
    EXPECT_EQ(FirstStartDate::DaysSinceFirstStart(), -213503);
}

}  // namespace
