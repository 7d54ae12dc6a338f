// The translation tables the game ships: complete, with their placeholders and plural forms
// where they belong, and every letter drawn by the display face itself.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/asset_paths.h"
#include "platform/render/font.h"
#include "platform/services/translation.h"

namespace {

using Table = rt::TableTranslation::Table;

const char* const kLanguages[] = {"fr", "es", "de", "it", "pt", "pl", "tr", "ru"};

Table Load(const std::string& lang) {
    Table t;
    EXPECT_TRUE(rt::TableTranslation::LoadTable(
        AssetPaths::AssetsDir() + "/translations/" + lang + ".tsv", &t))
        << lang;
    return t;
}

// The placeholders of a text ("{[XXX]}", "{NAME}"), which the game fills in.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> out;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        const size_t end = text.find('}', at);
        if (end == std::string::npos) break;
        out.insert(text.substr(at, end - at + 1));
    }
    return out;
}

// The categories a language's numbers fall into, over a wide enough range.
std::set<std::string> Categories(const std::string& lang) {
    std::set<std::string> out;
    for (int n = 0; n < 200; ++n) out.insert(rt::PluralCategory(lang, n));
    return out;
}

class ShippedTranslationTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedTranslationTest, HasEveryTermWithItsPlaceholderAndOnlyLivePluralForms) {
    const Table english = Load("en"), table = Load(GetParam());
    ASSERT_GT(english.size(), 90u);
    const std::set<std::string> categories = Categories(GetParam());
    for (const auto& [term, text] : english) {
        auto it = table.find(term);
        ASSERT_NE(it, table.end()) << GetParam() << " lacks " << term;
        EXPECT_FALSE(it->second.empty()) << term;
        EXPECT_EQ(Placeholders(it->second), Placeholders(text))
            << GetParam() << " " << term << ": \"" << it->second << "\"";
    }
    for (const auto& [key, text] : table) {
        const size_t hash = key.find('#');
        const std::string term = key.substr(0, hash);
        EXPECT_TRUE(english.count(term)) << GetParam() << ": unknown term " << key;
        if (hash == std::string::npos) continue;
        // A form the language never picks would be dead text.
        EXPECT_TRUE(categories.count(key.substr(hash + 1))) << GetParam() << " " << key;
        EXPECT_EQ(Placeholders(text), Placeholders(english.at(term))) << GetParam() << " " << key;
    }
}

TEST_P(ShippedTranslationTest, TheDisplayFaceDrawsEveryLetter) {
    for (const auto& [term, text] : Load(GetParam())) {
        size_t i = 0;
        while (i < text.size()) {
            const uint32_t cp = rt::fonts::DecodeUtf8(text, i);
            if (cp == '\n' || cp == ' ') continue;
            const rt::fonts::Glyph* g = rt::fonts::Find(rt::fonts::Font::Display, cp);
            ASSERT_NE(g, nullptr) << GetParam() << " " << term << ": U+" << std::hex << cp;
            EXPECT_EQ(g->face, int(rt::fonts::Font::Display))
                << GetParam() << " " << term << ": U+" << std::hex << cp
                << " comes from a fallback face";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTranslationTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& i) { return std::string(i.param); });

}  // namespace
