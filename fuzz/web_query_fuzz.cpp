// The page's query on any text: never a crash; the arguments are the program name and
// "--key value" pairs of the allowed keys only, no longer in total than the query, and the
// command-line parser takes them as the page does (an accepted frame rate lies in 1..1000).
// Pairs percent-encoded into a query come back exactly, in order, the unknown keys dropped.
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/options.h"
#include "app/web_query.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

const char* const kKeys[] = {"seed", "autoplay", "continue", "lang", "fps"};

bool Allowed(const std::string& key) {
    for (const char* k : kKeys)
        if (key == k) return true;
    return false;
}

// As a browser would write it: unreserved bytes as they are, a space as '+' or "%20", the
// rest as %XX in either case.
std::string Encode(const std::string& s, bool plus, bool upper) {
    static const char* const kDigits[] = {"0123456789abcdef", "0123456789ABCDEF"};
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else if (c == ' ' && plus) {
            out += '+';
        } else {
            out += '%';
            out += kDigits[upper][c >> 4];
            out += kDigits[upper][c & 15];
        }
    }
    return out;
}

void CheckShape(const std::string& query, const std::vector<std::string>& args) {
    Check(!args.empty() && args[0] == "pogward" && args.size() % 2 == 1);
    size_t pairs = 1, length = 0;
    for (char c : query) pairs += c == '&';
    Check((args.size() - 1) / 2 <= pairs);
    for (size_t i = 1; i < args.size(); i += 2) {
        Check(args[i].size() > 2 && args[i].compare(0, 2, "--") == 0 && Allowed(args[i].substr(2)));
        length += args[i + 1].size();
    }
    Check(length <= query.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input as a query, the way the page passes it on.
    const std::string query(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> args = QueryArguments(query);
    CheckShape(query, args);
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    Options o;
    std::string error;
    if (ParseOptions(int(argv.size()), argv.data(), o, error)) {
        Check(o.fps >= 1 && o.fps <= 1000);
    } else {
        Check(!error.empty());
    }

    // The input as pairs, encoded into a query.
    FuzzedDataProvider in(data, size);
    const bool mark = in.ConsumeBool(), plus = in.ConsumeBool(), upper = in.ConsumeBool();
    std::string encoded = mark ? "?" : "";
    std::vector<std::string> want{"pogward"};
    while (in.remaining_bytes() > 0) {
        const std::string key = in.ConsumeBool() ? kKeys[in.ConsumeIntegralInRange(0, 4)]
                                                 : in.ConsumeRandomLengthString(8);
        const std::string value = in.ConsumeRandomLengthString(24);
        if (encoded.size() > (mark ? 1u : 0u)) encoded += '&';
        encoded += Encode(key, plus, upper) + "=" + Encode(value, plus, upper);
        if (Allowed(key)) {
            want.push_back("--" + key);
            want.push_back(value);
        }
    }
    Check(QueryArguments(encoded) == want);
    return 0;
}
