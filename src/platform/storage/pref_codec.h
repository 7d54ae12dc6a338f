#pragma once
// Text form of the preference store. One entry a line, fields separated by tabs:
//
//   pogward-prefs<TAB>1
//   i<TAB>key<TAB>42
//   f<TAB>key<TAB>0.1          shortest decimal that reads back to the same float
//   s<TAB>key<TAB>text
//   end<TAB><entries><TAB><crc32 of everything above, 8 hex digits>
//
// Keys and strings are percent-escaped: '%', space, control bytes and every byte outside
// printable ASCII become %XX, so no field ever holds a tab or a newline. A file without its
// end line (truncated) or whose checksum disagrees (damaged) is rejected as a whole.
#include <charconv>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace rt {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue>;

constexpr int kPrefFormatVersion = 1;

std::string EncodePrefs(const PrefMap& values);
// False with *error set when the text is not a complete store of this version.
bool DecodePrefs(const std::string& text, PrefMap* out, std::string* error);
// The format version named on the first line, or 0 when the text is not a store at all.
int PrefFileVersion(const std::string& text);

std::string EscapePrefField(const std::string& raw);
bool UnescapePrefField(const std::string& escaped, std::string* out);
// Value as --print-prefs shows it (strings raw, floats in their exact shortest form).
std::string PrefValueText(const PrefValue& v);
const char* PrefTypeName(const PrefValue& v);

// Parses `KEY=int:V`, `KEY=float:V` or `KEY=string:V` (the key ends at the first '=').
bool ParsePrefAssignment(const std::string& assignment, std::string* key, PrefValue* value,
                         std::string* error);

unsigned Crc32(const std::string& bytes);

// Fields of one line of our text files, split at tabs.
std::vector<std::string> SplitTabs(const std::string& line);
// A whole field as a number; false for empty text, trailing characters or out of range.
template <class T>
bool ParseWhole(const std::string& s, T* v) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace rt
