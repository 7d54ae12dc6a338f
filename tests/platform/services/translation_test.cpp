#include "platform/services/translation.h"

#include <gtest/gtest.h>

#include "platform/storage/temp_dir.h"

namespace {

// The members are constructed before SetUp runs, so dir exists when the tables are written. The
// English table holds a comment, a CRLF line, a blank line, escapes, a line without a tab and a
// term with empty text.
class TranslationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testutil::Spit(dir / "en.tsv",
                       "# English\n"
                       "DIAMONDS\tdiamonds\n"
                       "BEST_SCORE\tBest score\r\n"
                       "\n"
                       "MULTI\tone\\ntwo\\tthree \\\\ \\q\n"
                       "not a line\n"
                       "ONLY_EN\tonly english\n"
                       "EMPTY\t\n");
        testutil::Spit(dir / "fr.tsv", "DIAMONDS\tdiamants\nBEST_SCORE\tMeilleur score\n");
    }
    testutil::TempDir dir;
    testutil::LogCapture logs{dir};
};

TEST_F(TranslationTest, LooksUpTheCurrentLanguageThenEnglishThenTheTerm) {
    rt::TableTranslation t(dir.path(), "fr");
    EXPECT_EQ(t.language(), "fr");
    EXPECT_EQ(t.Translate("DIAMONDS"), "diamants");
    EXPECT_EQ(t.Translate("ONLY_EN"), "only english");
    EXPECT_EQ(t.Translate("NOWHERE"), "NOWHERE");
    // Empty text counts as no translation, so the term is shown instead of a blank.
    EXPECT_EQ(t.Translate("EMPTY"), "EMPTY");
    EXPECT_EQ(t.Find("ONLY_EN"), "only english");
    // Find reports a missing term as nullopt, where Translate would hand back the term.
    EXPECT_EQ(t.Find("NOWHERE"), std::nullopt);
    // Switch at run time.
    EXPECT_TRUE(t.SetLanguage("en"));
    EXPECT_EQ(t.Translate("DIAMONDS"), "diamonds");
    EXPECT_EQ(t.Translate("BEST_SCORE"), "Best score");  // CR of CRLF files dropped
    // The escapes for newline, tab and backslash are resolved; an unknown one such as \q keeps its
    // backslash.
    EXPECT_EQ(t.Translate("MULTI"), "one\ntwo\tthree \\ \\q");
}

TEST_F(TranslationTest, OneWarningPerMissingTerm) {
    rt::TableTranslation t(dir.path(), "fr");
    // Three rounds of the same lookups must warn once per term. ONLY_EN gets a warning although
    // English supplies its text, because the French table lacks it.
    for (int i = 0; i < 3; ++i) {
        t.Translate("ONLY_EN");
        t.Translate("NOWHERE");
        t.Translate("DIAMONDS");
    }
    std::string text = logs.text();
    EXPECT_EQ(testutil::CountOf(text, "\"ONLY_EN\""), 1) << text;
    EXPECT_EQ(testutil::CountOf(text, "\"NOWHERE\""), 1) << text;
    EXPECT_EQ(testutil::CountOf(text, "\"DIAMONDS\""), 0) << text;
    EXPECT_EQ(testutil::CountOf(text, "not `term<TAB>text`"), 1) << text;
}

TEST_F(TranslationTest, UnknownOrUnsafeLanguageFallsBackToEnglishWithOneLine) {
    rt::TableTranslation t(dir.path(), "de");
    EXPECT_EQ(t.language(), "en");
    EXPECT_EQ(t.Translate("DIAMONDS"), "diamonds");
    EXPECT_EQ(testutil::CountOf(logs.text(), "no table for language \"de\""), 1);
    // The name would lead to a file outside the tables folder. It is refused, and the language in
    // use stays as it was.
    EXPECT_FALSE(t.SetLanguage("../fr"));
    EXPECT_EQ(t.Translate("DIAMONDS"), "diamonds");
    EXPECT_TRUE(t.SetLanguage("fr"));
    EXPECT_EQ(t.Translate("DIAMONDS"), "diamants");
}

TEST(PluralCategoryTest, FollowsEachLanguagesRule) {
    struct Case {
        const char* lang;
        long long n;
        const char* category;
    };
    const Case cases[] = {
        {"en", 1, "one"},   {"en", 0, "other"},  {"en", 21, "other"}, {"de", 1, "one"},
        {"fr", 0, "one"},   {"fr", 1, "one"},    {"fr", 2, "other"},  {"pt", 0, "one"},
        {"pt", 2, "other"}, {"tr", 1, "other"},  {"pl", 1, "one"},    {"pl", 2, "few"},
        {"pl", 4, "few"},   {"pl", 5, "many"},   {"pl", 12, "many"},  {"pl", 21, "many"},
        {"pl", 22, "few"},  {"pl", 112, "many"}, {"pl", 0, "many"},   {"ru", 1, "one"},
        {"ru", 11, "many"}, {"ru", 21, "one"},   {"ru", 22, "few"},   {"ru", 14, "many"},
        {"ru", 101, "one"}, {"ru", 111, "many"}, {"ru", 5, "many"},   {"ru", -2, "few"},
        {"xx", 1, "one"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(rt::PluralCategory(c.lang, c.n), c.category) << c.lang << " " << c.n;
}

TEST_F(TranslationTest, CountedTextsTakeThePluralFormThenTheTermThenEnglish) {
    testutil::Spit(dir / "pl.tsv",
                   "BOUNCES\t{[XXX]} odbić\nBOUNCES#one\t{[XXX]} odbicie\n"
                   "BOUNCES#few\t{[XXX]} odbicia\nDIAMONDS#few\tdiamenty\n");
    testutil::Spit(dir / "en.tsv",
                   "BOUNCES\t{[XXX]} bounces\nBOUNCES#one\t{[XXX]} bounce\n"
                   "DIAMONDS\tdiamonds\n");
    rt::TableTranslation t(dir.path(), "pl");
    EXPECT_EQ(t.FindCount("BOUNCES", 1), "{[XXX]} odbicie");
    EXPECT_EQ(t.FindCount("BOUNCES", 3), "{[XXX]} odbicia");
    EXPECT_EQ(t.FindCount("BOUNCES", 13), "{[XXX]} odbić");
    EXPECT_EQ(t.FindCount("BOUNCES", 23), "{[XXX]} odbicia");
    EXPECT_EQ(t.FindCount("DIAMONDS", 3), "diamenty");
    EXPECT_EQ(t.FindCount("DIAMONDS", 5), "diamonds");  // no Polish form for 5: English
    EXPECT_EQ(t.FindCount("NOWHERE", 5), std::nullopt);
    EXPECT_TRUE(t.SetLanguage("en"));
    EXPECT_EQ(t.FindCount("BOUNCES", 1), "{[XXX]} bounce");
    EXPECT_EQ(t.FindCount("BOUNCES", 2), "{[XXX]} bounces");
}

TEST_F(TranslationTest, NoTablesAtAllShowsTheTerms) {
    testutil::TempDir empty;
    rt::TableTranslation t(empty.path());
    EXPECT_EQ(t.Translate("DIAMONDS"), "DIAMONDS");
}

}  // namespace
