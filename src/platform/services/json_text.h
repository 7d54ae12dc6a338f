#pragma once
// JSON string literals for the files we write (analytics, summaries).
#include <string>

namespace rt {

// `s` as a quoted JSON string: quotes, backslashes and control characters escaped, valid UTF-8
// passed through, and each byte of an invalid UTF-8 sequence replaced by U+FFFD so that the
// output is always valid JSON.
std::string JsonQuote(const std::string& s);

}  // namespace rt
