/*
 * Builds an escaped copy of the text byte by byte; backslash is doubled too, so a written \n can
 * be told from a real line end.
 */
#include "platform/services/message_text.h"

namespace rt {

std::string QuotedForMessage(std::string_view s) {
    static const char hex[] = "0123456789abcdef";
    const bool cut = s.size() > kQuotedMax;
    // Cutting comes before escaping, so the limit counts input: 200 bytes of 0x01 become 800
    // characters plus the dots.
    if (cut) s = s.substr(0, kQuotedMax);
    std::string out;
    out.reserve(s.size() + 8);
    // Unsigned, so bytes from 0x80 up are not negative: they miss the control test and pass
    // unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += char(c);
                }
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace rt
