#pragma once
// The first-start date as the shop stores it: the decimal text of a signed 64-bit number whose
// low 62 bits count 100 ns ticks since 0001-01-01 00:00:00 UTC and whose top bit marks a local
// time (so the text is negative). The wall clock is injectable so day counts can be tested.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace FirstStartDate {

using Clock = std::chrono::system_clock;

// The clock the shop reads; tests replace it and reset it to the system clock.
inline std::function<Clock::time_point()> now = [] { return Clock::now(); };

// Ticks of the Unix epoch on the 0001-01-01 scale.
inline constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
// The last tick of 9999-12-31, the largest date the format holds.
inline constexpr int64_t kMaxTicks = 3155378975999999999LL;

std::string Encode(Clock::time_point t);
// Nothing for a text that is not exactly a decimal 64-bit number, or whose ticks fall outside
// the format (past 9999) or the clock's range (about 1677 to 2262). Any instant the clock holds
// decodes, so every day count below is finite.
std::optional<Clock::time_point> Decode(const std::string& text);

// The stored first start; an absent or unreadable key is replaced by now (the latter logged).
Clock::time_point Read();
// Whole days from the first start to now, truncated toward zero; never overflows, whatever
// the two instants.
int DaysSinceFirstStart();

}  // namespace FirstStartDate
