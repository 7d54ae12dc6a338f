#include "platform/runtime/wall_clock.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace rt {
namespace {

// Built on first use, so it is ready even for a call made during static initialisation.
std::function<int64_t()>& Source() {
    static std::function<int64_t()> source;
    return source;
}

bool Valid(const LocalDateTime& d) {
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = d.year % 4 == 0 && (d.year % 100 != 0 || d.year % 400 == 0);
    // 29 February of a common year would roll over into 1 March.
    return d.year >= 1900 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= kDays[d.month - 1] && (d.month != 2 || d.day != 29 || leap) && d.hour >= 0 &&
           d.hour <= 23 && d.minute >= 0 && d.minute <= 59 && d.second >= 0 && d.second <= 59;
}

// Reads digits into *v; false when there are none or too many.
bool Number(const std::string& s, size_t& i, int maxDigits, int* v) {
    size_t start = i;
    int n = 0;
    // Stopping at five digits keeps n far from overflow, while still reading one more than the
    // longest field so that 12345 fails as a year.
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i - start < 5)
        n = n * 10 + (s[i++] - '0');
    if (i == start || int(i - start) > maxDigits) return false;
    *v = n;
    return true;
}

bool Expect(const std::string& s, size_t& i, char c) {
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    return true;
}

std::optional<LocalDateTime> ParseIso(const std::string& s) {
    LocalDateTime d;
    size_t i = 0;
    // The final size test rejects trailing text. Only the shape is checked here: month 13 gets
    // through and is turned down by Valid.
    if (!Number(s, i, 4, &d.year) || !Expect(s, i, '-') || !Number(s, i, 2, &d.month) ||
        !Expect(s, i, '-') || !Number(s, i, 2, &d.day) || !Expect(s, i, ' ') ||
        !Number(s, i, 2, &d.hour) || !Expect(s, i, ':') || !Number(s, i, 2, &d.minute) ||
        !Expect(s, i, ':') || !Number(s, i, 2, &d.second) || i != s.size())
        return std::nullopt;
    return d;
}

std::optional<LocalDateTime> ParseGeneral(const std::string& s) {
    LocalDateTime d;
    size_t i = 0;
    if (!Number(s, i, 2, &d.month) || !Expect(s, i, '/') || !Number(s, i, 2, &d.day) ||
        !Expect(s, i, '/') || !Number(s, i, 4, &d.year) || !Expect(s, i, ' ') ||
        !Number(s, i, 2, &d.hour) || !Expect(s, i, ':') || !Number(s, i, 2, &d.minute))
        return std::nullopt;
    d.second = 0;
    // The comma steps over the colon before the seconds are read; a colon with no digits after it
    // fails the whole text.
    if (i < s.size() && s[i] == ':' && !(++i, Number(s, i, 2, &d.second))) return std::nullopt;
    if (i == s.size()) return d;
    // After the space exactly two characters must remain, which also makes the two reads below
    // stay in bounds.
    if (!Expect(s, i, ' ') || i + 2 != s.size()) return std::nullopt;
    const char a = char(std::toupper(static_cast<unsigned char>(s[i])));
    const char m = char(std::toupper(static_cast<unsigned char>(s[i + 1])));
    if ((a != 'A' && a != 'P') || m != 'M' || d.hour < 1 || d.hour > 12) return std::nullopt;
    // 12 % 12 is 0, so 12 AM becomes 0 and 12 PM becomes 12, while 3 PM becomes 15.
    d.hour = d.hour % 12 + (a == 'P' ? 12 : 0);
    return d;
}

}  // namespace

int64_t WallClock::Now() {
    if (Source()) return Source()();
    return static_cast<int64_t>(std::time(nullptr));
}

void WallClock::SetSource(std::function<int64_t()> source) {
    Source() = std::move(source);
}

LocalDateTime WallClock::ToLocal(int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    // The C library counts years from 1900 and months from 0; FromLocal takes the same offsets off
    // again.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int64_t WallClock::FromLocal(const LocalDateTime& d) {
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    tm.tm_hour = d.hour;
    tm.tm_min = d.minute;
    tm.tm_sec = d.second;
    tm.tm_isdst = -1;  // let the zone's rules say whether summer time applies that day
    return static_cast<int64_t>(std::mktime(&tm));
}

std::string WallClock::Format(int64_t t) {
    const LocalDateTime d = ToLocal(t);
    // Room for any int fields, so the compiler can see nothing is ever cut.
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second);
    return buf;
}

std::optional<int64_t> WallClock::Parse(const std::string& text) {
    std::optional<LocalDateTime> d = ParseIso(text);
    if (!d) d = ParseGeneral(text);
    // Checked before the conversion because mktime would roll bad fields over instead of failing:
    // month 13 would turn into January of the next year.
    if (!d || !Valid(*d)) return std::nullopt;
    return FromLocal(*d);
}

}  // namespace rt
