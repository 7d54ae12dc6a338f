// The stored first-start date on any text: never a crash; a text it accepts is a number (no
// bytes hidden after a NUL), names a date inside the format, and encodes back to a text that
// decodes to the same instant; reading the key keeps a decodable value there and counts the
// days from it. Any instant the clock holds encodes and decodes to itself (to the 100 ns tick).
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/saved_state.h"
#include "economy/first_start_date.h"
#include "platform/services/log.h"
#include "platform/services/services.h"
#include "platform/storage/preference_store.h"

namespace {

using FirstStartDate::Clock;

void Check(bool ok) {
    if (!ok) std::abort();
}

// The instant of `ticks` on the 0001-01-01 scale.
Clock::time_point FromTicks(int64_t ticks) {
    const auto ns = std::chrono::nanoseconds((ticks - FirstStartDate::kUnixEpochTicks) * 100);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(ns));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static rt::PreferenceStore store;  // in memory
    static const bool ready = (rt::log::SetQuiet(true), rt::Services::Get().prefs = &store, true);
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::optional<Clock::time_point> t = FirstStartDate::Decode(text);
    if (t) {
        Check(text.find('\0') == std::string::npos);
        Check(text.find_first_of("0123456789") != std::string::npos);
        const std::string again = FirstStartDate::Encode(*t);
        Check(!again.empty() && again[0] == '-');  // written as a local time
        const std::optional<Clock::time_point> back = FirstStartDate::Decode(again);
        Check(back && *back == *t);
    }

    // The key as the shop reads it, with the clock at a fixed day.
    const Clock::time_point now = FromTicks(638'400'000'000'000'000LL);  // early 2024
    FirstStartDate::now = [now] { return now; };
    store.DeleteAll();
    store.SetString("dateFirstStart", text);
    const Clock::time_point read = FirstStartDate::Read();
    Check(read == (t ? *t : now));
    const std::optional<Clock::time_point> kept =
        FirstStartDate::Decode(store.GetString("dateFirstStart"));
    Check(kept && *kept == read);
    const int days = FirstStartDate::DaysSinceFirstStart();
    // In doubles: the two instants may lie further apart than the clock's own range.
    using Seconds = std::chrono::duration<double>;
    const double wholeDays = std::trunc(
        (Seconds(now.time_since_epoch()).count() - Seconds(read.time_since_epoch()).count()) /
        86'400);
    Check(std::fabs(days - wholeDays) <= 1);

    // Any instant the clock holds, from the first eight bytes.
    if (size >= 8) {
        int64_t ns;
        std::memcpy(&ns, data, sizeof ns);
        const Clock::time_point any{
            std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns))};
        const std::optional<Clock::time_point> back =
            FirstStartDate::Decode(FirstStartDate::Encode(any));
        const auto truncated = std::chrono::nanoseconds(ns / 100 * 100);
        Check(back && back->time_since_epoch() == truncated);
    }
    FirstStartDate::now = [] { return Clock::now(); };
    return 0;
}
