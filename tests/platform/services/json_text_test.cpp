/*
 * Pins down the exact text JsonQuote returns, outer quotes included. One table holds valid input,
 * where only what needs escaping changes, and the other holds broken UTF-8, which must still give
 * a valid string.
 */
#include "platform/services/json_text.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonQuote, EscapesWhatJsonRequiresAndPassesUtf8) {
    // The case with control bytes passes its length, 4, because a string built from the bare
    // literal would stop before the NUL. Multi-byte characters and the slash come through as they
    // are.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1f\x7f\0", 4), "\"\\u0001\\u001f\\u007f\\u0000\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2",
         "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2\""},
        {"/", "\"/\""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(rt::JsonQuote(in), want);
}

TEST(JsonQuote, InvalidUtf8BecomesReplacementCharacters) {
    const char* repl = "\xEF\xBF\xBD";
    // One replacement per bad byte, not per bad sequence: the three surrogate bytes give three,
    // and E2 82 before z gives two while the z itself survives.
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF", repl},
        {"\xC3", repl},                                     // cut short
        {"\xC0\xAF", std::string(repl) + repl},             // overlong
        {"\xED\xA0\x80", std::string(repl) + repl + repl},  // surrogate
        {"a\xE2\x82z", std::string("a") + repl + repl + "z"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(rt::JsonQuote(in), "\"" + want + "\"");
}

}  // namespace
