#include "platform/storage/pref_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

TEST(PrefCodec, EscapeKeepsFieldsOnOneLineAndRoundTripsEveryByte) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    std::string escaped = rt::EscapePrefField(all);
    // Tabs separate fields and line ends separate entries, so neither may survive in an escaped
    // field; spaces are escaped as well.
    EXPECT_EQ(escaped.find_first_of("\t\n\r "), std::string::npos);
    std::string back;
    ASSERT_TRUE(rt::UnescapePrefField(escaped, &back));
    EXPECT_EQ(back, all);
}

TEST(PrefCodec, RejectsBrokenEscapes) {
    std::string out;
    // In turn: no digits, one digit, a first digit that is not hex, and a bad escape after good
    // text.
    for (const char* bad : {"%", "%4", "%G0", "ab%z1"})
        EXPECT_FALSE(rt::UnescapePrefField(bad, &out)) << bad;
}

TEST(PrefCodec, RejectsWrongVersionEvenWithValidChecksum) {
    std::string body = "pogward-prefs\t2\ni\ta\t1\n";
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", rt::Crc32(body));
    rt::PrefMap m;
    std::string error;
    EXPECT_FALSE(rt::DecodePrefs(body + "end\t1\t" + crc + "\n", &m, &error));
    EXPECT_NE(error.find("version"), std::string::npos) << error;
}

TEST(PrefCodec, RejectsDuplicateKeysAndBadNumbers) {
    // In turn: a key given twice, trailing junk, a number too big for 32 bits, an empty float, an
    // unknown type and a missing value field.
    for (const char* entries : {"i\ta\t1\ni\ta\t2\n", "i\ta\t1x\n", "i\ta\t99999999999\n",
                                "f\ta\t\n", "x\ta\t1\n", "s\ta\n"}) {
        std::string body = std::string("pogward-prefs\t1\n") + entries;
        char crc[16];
        std::snprintf(crc, sizeof crc, "%08x", rt::Crc32(body));
        rt::PrefMap m;
        std::string error;
        // Line ends minus the version line: the duplicate-key case has 3 of them, so its count is
        // 2.
        std::string count = std::to_string(std::count(body.begin(), body.end(), '\n') - 1);
        EXPECT_FALSE(rt::DecodePrefs(body + "end\t" + count + "\t" + crc + "\n", &m, &error))
            << entries;
        // Nothing is kept from a refused file, not even the valid first entry of the duplicate-key
        // case.
        EXPECT_TRUE(m.empty());
    }
}

}  // namespace

namespace {

TEST(PrefCodec, ParsesCommandLineAssignments) {
    struct Case {
        const char* assignment;
        const char* key;
        rt::PrefValue value;
    } good[] = {
        {"ENDLESS_LEVEL=int:12", "ENDLESS_LEVEL", 12},
        {"_DIAMOND=int:-3", "_DIAMOND", -3},
        {"GameOverRaceCount=float:0.1", "GameOverRaceCount", 0.1f},
        {"SELECTED ITEM=string:05 - a=b:c", "SELECTED ITEM", std::string("05 - a=b:c")},
        {"S=string:", "S", std::string()},
    };
    for (const auto& c : good) {
        std::string key, error;
        rt::PrefValue v;
        ASSERT_TRUE(rt::ParsePrefAssignment(c.assignment, &key, &v, &error))
            << c.assignment << error;
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(v, c.value) << c.assignment;
    }
    for (const char* bad : {"noequals", "=int:1", "K=1", "K=int:", "K=int:1.5", "K=int:9999999999",
                            "K=float:abc", "K=bool:1"}) {
        std::string key, error;
        rt::PrefValue v;
        EXPECT_FALSE(rt::ParsePrefAssignment(bad, &key, &v, &error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos);
    }
}

}  // namespace
