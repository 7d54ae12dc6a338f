#pragma once
// The bits of a value as another type of the same size (std::bit_cast, which the web
// build's standard library lacks).
#include <cstring>
#include <type_traits>

namespace rt {

template <class To, class From>
inline To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                  std::is_trivially_copyable_v<To>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace rt
