// The gift's "SavedDate" reader on any text, in a fixed zone: never a crash; a date it accepts
// is the one written (no field rolled into the next: 29 February of a common year is refused,
// not read as 1 March), lies in 1900..9999, and formats to a text that reads back to the same
// second. Any second of 1900..9999 formats and reads back to itself.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/runtime/wall_clock.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// The numbers of the text in order (runs of digits), as the date's fields were written.
std::vector<long> Numbers(const std::string& s) {
    std::vector<long> out;
    for (size_t i = 0; i < s.size();) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            continue;
        }
        long n = 0;
        // Only texts it accepted come here: four digits at most.
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
            n = n * 10 + (s[i] - '0');
        out.push_back(n);
    }
    return out;
}

constexpr int64_t kFirst = -2'208'988'800;  // 1900-01-01 00:00:00 UTC
constexpr int64_t kLast = 253'402'300'799;  // 9999-12-31 23:59:59 UTC

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Local times are what the file holds; one zone without summer time makes every local
    // second exist exactly once.
    setenv("TZ", "UTC", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<int64_t> t = rt::WallClock::Parse(text)) {
        Check(*t >= kFirst && *t <= kLast);
        const rt::LocalDateTime d = rt::WallClock::ToLocal(*t);
        const std::vector<long> n = Numbers(text);
        Check(n.size() == 5 || n.size() == 6);
        const long second = n.size() == 6 ? n[5] : 0;
        if (text.find('-') != std::string::npos) {
            Check(d.year == n[0] && d.month == n[1] && d.day == n[2]);
        } else {
            int hour = int(n[3]);
            if (text.size() >= 2) {
                const char a =
                    char(std::toupper(static_cast<unsigned char>(text[text.size() - 2])));
                if (std::isalpha(static_cast<unsigned char>(a)))
                    hour = hour % 12 + (a == 'P' ? 12 : 0);
            }
            Check(d.month == n[0] && d.day == n[1] && d.year == n[2] && d.hour == hour);
        }
        if (text.find('-') != std::string::npos) Check(d.hour == n[3]);
        Check(d.minute == n[4] && d.second == second);
        const std::optional<int64_t> back = rt::WallClock::Parse(rt::WallClock::Format(*t));
        Check(back && *back == *t);
    }
    if (size >= 8) {
        uint64_t bits;
        std::memcpy(&bits, data, sizeof bits);
        const int64_t t = kFirst + int64_t(bits % uint64_t(kLast - kFirst + 1));
        const std::optional<int64_t> back = rt::WallClock::Parse(rt::WallClock::Format(t));
        Check(back && *back == t);
    }
    return 0;
}
