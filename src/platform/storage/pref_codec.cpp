#include "platform/storage/pref_codec.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "platform/services/message_text.h"

namespace rt {

// Starts with one empty field and opens another at each tab, so the result has one more field than
// the line has tabs. Empty fields are kept: "a", tab, tab, "b" gives three fields, which the
// callers' exact size checks rely on.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

namespace {

const char kMagic[] = "pogward-prefs";

// Gives -1 for anything that is not a hex digit. Lower case is accepted although EscapePrefField
// writes upper case.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Without a precision, to_chars picks the shortest text that parses back to the same float and
// ignores the locale. No float comes near 64 characters in that form, so ec is not looked at.
std::string FloatText(float f) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, end);
}

// The entry reaches *out only after its key and value have both parsed. Each failure sets *why, to
// which DecodePrefs adds the line number.
bool DecodeEntry(const std::vector<std::string>& f, PrefMap* out, std::string* why) {
    std::string key;
    if (f.size() != 3 || f[0].size() != 1 || !UnescapePrefField(f[1], &key)) {
        *why = "malformed entry";
        return false;
    }
    PrefValue value;
    switch (f[0][0]) {
        case 'i': {
            int v;
            if (!ParseWhole(f[2], &v)) return *why = "bad integer", false;
            value = v;
            break;
        }
        case 'f': {
            float v;
            if (!ParseWhole(f[2], &v)) return *why = "bad float", false;
            value = v;
            break;
        }
        case 's': {
            std::string v;
            if (!UnescapePrefField(f[2], &v)) return *why = "bad string", false;
            value = std::move(v);
            break;
        }
        default:
            *why = "unknown type";
            return false;
    }
    // emplace does not overwrite, so a repeated key shows up as a failed insert instead of the
    // later line silently winning.
    if (!out->emplace(std::move(key), std::move(value)).second) {
        *why = "key stored twice";
        return false;
    }
    return true;
}

}  // namespace

// Table-driven CRC-32: each table entry is the result of eight one-bit steps for one byte value,
// so the loop below handles a whole byte per lookup. The table is built on the first call and then
// shared. Empty input gives 0.
unsigned Crc32(const std::string& bytes) {
    static const auto table = [] {
        std::vector<unsigned> t(256);
        for (unsigned i = 0; i < 256; ++i) {
            unsigned c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    unsigned c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string EscapePrefField(const std::string& raw) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(raw.size());
    // The unsigned type matters: with a signed char, a byte such as 0xC3 would be negative and c
    // >> 4 would index before the digit table. Here it becomes "%C3".
    for (unsigned char c : raw) {
        if (c > ' ' && c < 0x7F && c != '%') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Plain bytes pass through as they are, even ones EscapePrefField would have escaped. On failure
// *out holds whatever was decoded before the bad escape, so callers must not use it.
bool UnescapePrefField(const std::string& escaped, std::string* out) {
    out->clear();
    for (size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        if (c != '%') {
            out->push_back(c);
            continue;
        }
        // Both digits must exist: "%41" has size 3 and decodes to 'A', while "%4" has size 2 and
        // is refused.
        if (i + 2 >= escaped.size()) return false;
        int hi = HexDigit(escaped[i + 1]), lo = HexDigit(escaped[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out->push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return true;
}

std::string PrefValueText(const PrefValue& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return FloatText(*f);
    return std::get<std::string>(v);
}

// The index follows the order of types in PrefValue. Reordering that variant would break this
// switch and the tag choice in EncodePrefs.
const char* PrefTypeName(const PrefValue& v) {
    switch (v.index()) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

// The map iterates in key order, so equal maps give identical text.
std::string EncodePrefs(const PrefMap& values) {
    std::string body = std::string(kMagic) + "\t" + std::to_string(kPrefFormatVersion) + "\n";
    for (const auto& [key, value] : values) {
        const char* tag = value.index() == 0 ? "i" : value.index() == 1 ? "f" : "s";
        std::string text = PrefValueText(value);
        if (value.index() == 2) text = EscapePrefField(text);
        body += std::string(tag) + "\t" + EscapePrefField(key) + "\t" + text + "\n";
    }
    char crc[16];
    // Padded with zeros because DecodePrefs insists on exactly eight digits.
    std::snprintf(crc, sizeof crc, "%08x", Crc32(body));
    return body + "end\t" + std::to_string(values.size()) + "\t" + crc + "\n";
}

bool ParsePrefAssignment(const std::string& assignment, std::string* key, PrefValue* value,
                         std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "bad preference \"" + QuotedForMessage(assignment) + "\": " + why;
        return false;
    };
    size_t eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) return fail("expected KEY=int|float|string:VALUE");
    std::string rest = assignment.substr(eq + 1);
    size_t colon = rest.find(':');
    if (colon == std::string::npos) return fail("expected a type: int:, float: or string:");
    std::string type = rest.substr(0, colon), text = rest.substr(colon + 1);
    if (type == "int") {
        int v;
        if (!ParseWhole(text, &v)) return fail("not a 32-bit integer");
        *value = v;
    } else if (type == "float") {
        float v;
        if (!ParseWhole(text, &v)) return fail("not a number");
        *value = v;
    } else if (type == "string") {
        *value = text;
    } else {
        return fail("unknown type " + type);
    }
    *key = assignment.substr(0, eq);
    return true;
}

// Looks only at the first line and skips the checksum, so a store whose remaining lines follow
// another layout can still tell its version.
int PrefFileVersion(const std::string& text) {
    auto fields = SplitTabs(text.substr(0, text.find('\n')));
    int version = 0;
    if (fields.size() != 2 || fields[0] != kMagic || !ParseWhole(fields[1], &version)) return 0;
    return version;
}

bool DecodePrefs(const std::string& text, PrefMap* out, std::string* error) {
    out->clear();
    auto fail = [&](const std::string& why) {
        out->clear();
        if (error) *error = why;
        return false;
    };
    // The end line is the last full line; anything missing after it means truncation.
    if (text.empty() || text.back() != '\n') return fail("truncated (no final line end)");
    // Starts the search before the final newline to find where the last line begins. For a lone
    // "\n" the subtraction wraps to npos, the search finds that newline, and the empty end line is
    // refused below.
    size_t endStart = text.rfind('\n', text.size() - 2);
    endStart = endStart == std::string::npos ? 0 : endStart + 1;
    std::string body = text.substr(0, endStart);
    auto endFields = SplitTabs(text.substr(endStart, text.size() - 1 - endStart));
    if (endFields.size() != 3 || endFields[0] != "end") return fail("truncated (no end line)");
    unsigned crc = 0;
    size_t count = 0;
    auto [p, ec] =
        std::from_chars(endFields[2].data(), endFields[2].data() + endFields[2].size(), crc, 16);
    if (ec != std::errc() || p != endFields[2].data() + endFields[2].size() ||
        endFields[2].size() != 8 || !ParseWhole(endFields[1], &count))
        return fail("malformed end line");
    // Checked before any entry is parsed, so damage is reported as such and not as whichever field
    // it happened to hit.
    if (Crc32(body) != crc) return fail("checksum mismatch");

    size_t pos = 0, lineNo = 0;
    // A non-empty body ends with a newline, because endStart sits just after one. The find below
    // therefore always succeeds and pos always advances.
    while (pos < body.size()) {
        size_t nl = body.find('\n', pos);
        auto fields = SplitTabs(body.substr(pos, nl - pos));
        pos = nl + 1;
        if (lineNo++ == 0) {
            int version = 0;
            if (fields.size() != 2 || fields[0] != kMagic) return fail("not a preference file");
            if (!ParseWhole(fields[1], &version) || version != kPrefFormatVersion)
                return fail("unsupported version " + fields[1]);
            continue;
        }
        std::string why;
        if (!DecodeEntry(fields, out, &why))
            return fail(why + " on line " + std::to_string(lineNo));
    }
    // The body was empty: the text held an end line and nothing before it.
    if (lineNo == 0) return fail("not a preference file");
    // Duplicates were refused above, so the map size equals the number of entry lines read.
    if (out->size() != count) return fail("entry count mismatch");
    return true;
}

}  // namespace rt
