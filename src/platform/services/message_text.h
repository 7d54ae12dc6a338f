#pragma once
// Outside text quoted inside an error message: one line, no terminal control bytes, bounded.
#include <string>
#include <string_view>

namespace rt {

constexpr size_t kQuotedMax = 200;

// `s` with tabs, line ends, backslashes and other control bytes written as \t, \n, \r, \\ and
// \xNN, cut after kQuotedMax characters of the original with "..." added.
std::string QuotedForMessage(std::string_view s);

}  // namespace rt
