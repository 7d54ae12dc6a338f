#pragma once
// The calendar clock: seconds since the Unix epoch, and local dates in the machine's time zone.
// Rewards that wait on real hours and days read it through here, so tests can move it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace rt {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class WallClock {
  public:
    static int64_t Now();
    // null puts the system clock back.
    static void SetSource(std::function<int64_t()> source);

    static LocalDateTime ToLocal(int64_t t);
    // Normalises out-of-range fields (day 32 is the 1st of the next month); a local time that a
    // clock change skips or repeats resolves as the C library does.
    static int64_t FromLocal(const LocalDateTime& d);

    // "yyyy-MM-dd HH:mm:ss", local: one form whatever the language.
    static std::string Format(int64_t t);
    // That form, or the general form "M/d/yyyy h:mm:ss AM" (seconds optional, 24-hour without
    // the AM/PM); nothing for anything else or an impossible date.
    static std::optional<int64_t> Parse(const std::string& text);
};

}  // namespace rt
