#include "platform/runtime/wall_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Stored due times are local; one zone without summer time makes each text one instant.
class WallClockParse : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> saved;
};

// Odd "SavedDate" texts: a date is read only when it is the one written, inside 1900..9999;
// anything else is refused (and the gift falls due now).
TEST_F(WallClockParse, OddTextsAreReadExactlyOrRefused) {
    const std::pair<std::string, std::optional<int64_t>> cases[] = {
        {"2026-01-01 00:00:00", 1767225600},
        {"1/1/2026 12:00:00 AM", 1767225600},
        {"1/1/2026 13:05", 1767272700},
        {"1900-01-01 00:00:00", -2208988800},   // the first second taken
        {"9999-12-31 23:59:59", 253402300799},  // the last
        {"2024-02-29 12:00:00", 1709208000},
        {"1900-02-29 00:00:00", std::nullopt},  // not a leap year: no rolling into March
        {"2023-02-29 00:00:00", std::nullopt},
        {"1899-12-31 23:59:59", std::nullopt},
        {"1677-09-21 00:12:43", std::nullopt},
        {"10000-01-01 00:00:00", std::nullopt},
        {"2026-13-01 00:00:00", std::nullopt},
        {"2026-01-01 24:00:00", std::nullopt},
        {"2026-01-01 00:00:00 ", std::nullopt},
        {"-1", std::nullopt},
        {"-2026-01-01 00:00:00", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"garbage", std::nullopt},
        {std::string("2026-01-01 00:00:00\0x", 21), std::nullopt},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(rt::WallClock::Parse(text), want) << text;
}

}  // namespace
