// The store decoder on any bytes: it never crashes, and whatever it accepts encodes back to a
// file that decodes to the same values, bit for bit.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/storage/pref_codec.h"

namespace {

bool SameValue(const rt::PrefValue& a, const rt::PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return std::memcmp(f, &g, sizeof g) == 0;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    rt::PrefMap first;
    std::string error;
    if (!rt::DecodePrefs(text, &first, &error)) return 0;
    rt::PrefMap second;
    if (!rt::DecodePrefs(rt::EncodePrefs(first), &second, &error)) std::abort();
    if (first.size() != second.size()) std::abort();
    for (auto a = first.begin(), b = second.begin(); a != first.end(); ++a, ++b)
        if (a->first != b->first || !SameValue(a->second, b->second)) std::abort();
    return 0;
}
