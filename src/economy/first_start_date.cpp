#include "economy/first_start_date.h"

#include <charconv>
#include <cstdint>

#include "core/saved_state.h"
#include "platform/services/log.h"

namespace FirstStartDate {

namespace {
constexpr uint64_t kLocalBit = 1ULL << 63;
constexpr uint64_t kTicksMask = (1ULL << 62) - 1;
}  // namespace

std::string Encode(Clock::time_point t) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch());
    const int64_t ticks = kUnixEpochTicks + sinceEpoch.count() / 100;
    // The set top bit makes the signed value negative: the Unix epoch itself is stored as
    // -8602016068854775808.
    const uint64_t bits = (uint64_t(ticks) & kTicksMask) | kLocalBit;
    return std::to_string(int64_t(bits));
}

std::optional<Clock::time_point> Decode(const std::string& text) {
    // The whole text, digits only after an optional minus: no blanks, no '+', nothing after
    // a NUL.
    int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    const int64_t ticks = int64_t(uint64_t(v) & kTicksMask);
    if (ticks > kMaxTicks) return std::nullopt;
    // The clock holds nanoseconds, about 290 years either side of 1970; a date beyond that
    // is no first start of this game.
    const int64_t fromEpoch = ticks - kUnixEpochTicks;
    constexpr int64_t kLimit = INT64_MAX / 100;
    if (fromEpoch > kLimit || fromEpoch < -kLimit) return std::nullopt;
    const auto ns = std::chrono::nanoseconds(fromEpoch * 100);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(ns));
}

Clock::time_point Read() {
    if (Saved::dateFirstStart.Has()) {
        const std::string stored = Saved::dateFirstStart.Get();
        if (auto t = Decode(stored)) return *t;
        rt::log::Warning("shop: unreadable \"dateFirstStart\" \"" + stored +
                         "\" replaced by the current time");
    }
    const Clock::time_point t = now();
    Saved::dateFirstStart.Set(Encode(t));
    return t;
}

int DaysSinceFirstStart() {
    // In doubles: a first start near one end of the clock's range and a now near the other lie
    // further apart than the clock's integer can count.
    using Seconds = std::chrono::duration<double>;
    const double seconds =
        Seconds(now().time_since_epoch()).count() - Seconds(Read().time_since_epoch()).count();
    return int(seconds / 60 / 60 / 24);  // within about 213,504 days either way: fits
}

}  // namespace FirstStartDate
