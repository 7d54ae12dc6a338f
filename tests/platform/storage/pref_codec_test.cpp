#include "platform/storage/pref_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

TEST(PrefCodec, EscapeKeepsFieldsOnOneLineAndRoundTripsEveryByte) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    std::string escaped = rt::EscapePrefField(all);
    EXPECT_EQ(escaped.find_first_of("\t\n\r "), std::string::npos);
    std::string back;
    ASSERT_TRUE(rt::UnescapePrefField(escaped, &back));
    EXPECT_EQ(back, all);
}

TEST(PrefCodec, RejectsBrokenEscapes) {
    std::string out;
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
    for (const char* entries : {"i\ta\t1\ni\ta\t2\n", "i\ta\t1x\n", "i\ta\t99999999999\n",
                                "f\ta\t\n", "x\ta\t1\n", "s\ta\n"}) {
        std::string body = std::string("pogward-prefs\t1\n") + entries;
        char crc[16];
        std::snprintf(crc, sizeof crc, "%08x", rt::Crc32(body));
        rt::PrefMap m;
        std::string error;
        std::string count = std::to_string(std::count(body.begin(), body.end(), '\n') - 1);
        EXPECT_FALSE(rt::DecodePrefs(body + "end\t" + count + "\t" + crc + "\n", &m, &error))
            << entries;
        EXPECT_TRUE(m.empty());
    }
}

}  // namespace
