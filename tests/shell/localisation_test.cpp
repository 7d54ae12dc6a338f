#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/game_fixture.h"
#include "core/saved_state.h"
#include "economy/unlockable_with_coins.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"
#include "platform/services/translation.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_query.h"
#include "shell/force_localisation.h"
#include "shell/tb_localization_manager.h"
#include "shell/translate_text.h"

namespace {

// A game with a data folder (so the desktop translation tables are loaded) in one language.
class LocalisationTest : public GameTest {
  protected:
    void StartIn(const std::string& lang) {
        AppConfig cfg;
        cfg.dataDir = dir.path();
        cfg.language = lang;
        StartToGameScene(std::move(cfg));
        ASSERT_NE(TBLocalizationManager::instance, nullptr);
    }
    rt::Text* MakeLabel(const char* name) {
        rt::SceneObject* o = world().CreateObject(name);
        return o->AddComponent<rt::Text>();
    }
    void WaitReal(double seconds) {
        // Turns seconds into whole frames at 60 per second. Adding 0.5 rounds to the nearest
        // frame, so a product that comes out slightly below a whole number does not lose one: 5.9
        // s gives 354 frames.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) app->Step();
    }
    // Shared by all starts within one test, so what the first start saves can be read by the
    // second.
    testutil::TempDir dir;
};

TEST_F(LocalisationTest, AnUnknownTermGivesNothingAndCallersFallBackToEnglish) {
    StartIn("fr");
    EXPECT_EQ(TBLocalizationManager::Translate("DIAMONDS"), "Diamants");
    EXPECT_EQ(TBLocalizationManager::Translate("NO_SUCH_TERM"), "");
    EXPECT_EQ(TBLocalizationManager::Translate(""), "");
    EXPECT_EQ(TBLocalizationManager::TranslateOr("NO_SUCH_TERM", "Best score"), "Best score");
    // The number replaces {[XXX]} in the translated text. For an unknown term the English fallback
    // is filled in the same way, at each place the mark occurs.
    EXPECT_EQ(TBLocalizationManager::TranslateNumber("X_PLAYERS", "{[XXX]} players", 3),
              "3 joueurs");
    EXPECT_EQ(TBLocalizationManager::TranslateNumber("NO_SUCH_TERM", "{[XXX]}/{[XXX]}", 12),
              "12/12");
}

TEST_F(LocalisationTest, TranslateTextPutsTheTranslationBetweenPrefixAndSuffix) {
    StartIn("es");
    struct Case {
        const char* before;
        const char* after;
        const char* shown;
    };
    // One space goes on each side of the translation even when prefix or suffix is empty, which is
    // why the expected texts begin or end with a blank.
    const Case cases[] = {
        {"+20", "", "+20 Diamantes "},
        {"", "", " Diamantes "},
        {"", "!", " Diamantes !"},
    };
    for (const Case& c : cases) {
        rt::Text* label = MakeLabel("Label");
        // The text has to be written even though the label is disabled at the time.
        label->SetEnabled(false);
        auto* tt = label->gameObject()->AddComponent<TranslateText>();
        tt->textToTranslate = "DIAMONDS";
        tt->textToAddBefore = c.before;
        tt->textToAddAfter = c.after;
        tt->DOTranslate();
        EXPECT_EQ(label->text, c.shown);
        EXPECT_EQ(tt->textFinal, c.shown);
    }
    // No term: the label keeps its text.
    rt::Text* label = MakeLabel("Plain");
    label->text = "as built";
    label->gameObject()->AddComponent<TranslateText>()->DOTranslate();
    EXPECT_EQ(label->text, "as built");
}

TEST_F(LocalisationTest, TranslateTextWaitsForAManagerThatComesLate) {
    StartIn("fr");
    rt::World& w = world();
    rt::SceneObject* manager = TBLocalizationManager::instance->gameObject();
    w.Destroy(manager);
    // The destroyed manager is gone only after a step, so the instance is checked after it.
    app->Step();
    ASSERT_EQ(TBLocalizationManager::instance, nullptr);

    rt::Text* label = MakeLabel("Label");
    label->text = "Tap to start";
    label->gameObject()->AddComponent<TranslateText>()->textToTranslate = "TAP_TO_START";
    app->Step();
    EXPECT_EQ(label->text, "Tap to start");  // nothing to translate with yet
    w.CreateObject("TBLocalizationManager")->AddComponent<TBLocalizationManager>();
    // Still the old text after 0.5 s, but the translation by 1.1 s: the component looks for the
    // manager again at intervals, not on each frame.
    WaitReal(0.5);
    EXPECT_EQ(label->text, "Tap to start");
    WaitReal(0.6);
    EXPECT_EQ(label->text, " Touche pour jouer ");
}

TEST_F(LocalisationTest, ForceLocalisationShowsTheCachedTextAtOnceOnTheNextStart) {
    StartIn("fr");
    // Used once per start, since the second start needs a label of its own. THERM is set before
    // the next step, in time for the component's first frame.
    auto make = [&] {
        rt::Text* label = MakeLabel("Cached");
        label->text = "Continue?";
        label->gameObject()->AddComponent<ForceLocalisation>()->THERM = "CONTINUE";
        return label;
    };
    rt::Text* label = make();
    app->Step();
    EXPECT_EQ(label->text, "");  // first start: nothing cached yet
    // Together with the 0.2 s below this brackets the refresh: nothing after 5.9 s, the
    // translation after 6.1 s.
    WaitReal(5.9);
    EXPECT_EQ(label->text, "");
    WaitReal(0.2);
    EXPECT_EQ(label->text, "Continuer ?");
    EXPECT_EQ(Saved::THERM.Get("CONTINUE"), "Continuer ?");
    // Writes the cached text out to the data folder, so that the next start can load it.
    Prefs::Save();

    StartIn("fr");
    label = make();
    // One frame is enough here, because the text comes from the cache and not from the refresh
    // about 6 s later.
    app->Step();
    EXPECT_EQ(label->text, "Continuer ?");

    // A term the tables do not know leaves the cache alone.
    rt::Text* unknown = MakeLabel("Unknown");
    unknown->gameObject()->AddComponent<ForceLocalisation>()->THERM = "NO_SUCH_TERM";
    Saved::THERM.Set("NO_SUCH_TERM", "kept");
    // Past the refresh, where the lookup gives an empty string. That must overwrite neither the
    // label nor the stored text.
    WaitReal(6.2);
    EXPECT_EQ(unknown->text, "kept");
    EXPECT_EQ(Saved::THERM.Get("NO_SUCH_TERM"), "kept");
}

// Every English term has a French and a Spanish text with the same placeholders.
TEST_F(LocalisationTest, TheShopsTabsAndUnlockHintsReadInTheChosenLanguage) {
    StartIn("fr");
    auto text = [&](const std::string& path) -> std::string {
        rt::SceneObject* o = rt::FindUiElement(world(), "CanvasShop/Store/" + path);
        rt::Text* t = o ? o->GetComponent<rt::Text>() : nullptr;
        return t ? t->text : "(missing)";
    };
    EXPECT_EQ(text("ButtonCharactersHolder/ButtonCharacters/Text"), "Personnages");
    EXPECT_EQ(text("ButtonPlatformsHolder/ButtonPlatforms/Text"), "Disques");
    const std::string hint = "/canvasHideButton/HowToUnlock";
    EXPECT_EQ(text("ScrollView/Characters/07 - Horns" + hint), "10 parties");
    EXPECT_EQ(text("ScrollView/Characters/06 - Halo" + hint), "1 jour");
    EXPECT_EQ(text("ScrollView/Characters/11 - Snowman" + hint), "3 jours");
    EXPECT_EQ(text("ScrollView/Characters/04 - Visor" + hint), "50 pts");
    // What an item bought with diamonds says in its popup.
    rt::SceneObject* planet =
        rt::FindUiElement(world(), "CanvasShop/Store/ScrollView/Characters/03 - Planet");
    auto* coins = planet ? planet->GetComponent<Tobrelle::Shop::UnlockableWithCoins>() : nullptr;
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->GetDescription(), "Débloque-le avec 200 diamants");
}

TEST(TranslationTablesTest, EveryLanguageCoversEveryTermWithItsPlaceholders) {
    const std::string folder = Application::DefaultTranslationsDir();
    rt::TableTranslation::Table en;
    ASSERT_TRUE(rt::TableTranslation::LoadTable(folder + "/en.tsv", &en));
    // A table that loaded almost empty would let the loops below pass with hardly anything
    // compared.
    ASSERT_GT(en.size(), 40u);
    // Counts the marks and ignores their position, because a translation may put the number
    // elsewhere in the sentence.
    auto placeholders = [](const std::string& s) { return testutil::CountOf(s, "{[XXX]}"); };
    for (const char* lang : {"fr", "es"}) {
        SCOPED_TRACE(lang);
        rt::TableTranslation::Table t;
        ASSERT_TRUE(rt::TableTranslation::LoadTable(folder + "/" + lang + ".tsv", &t));
        for (auto& [term, english] : en) {
            auto it = t.find(term);
            // Fatal on purpose: the lines after it read through the iterator, which must not be
            // the end.
            ASSERT_NE(it, t.end()) << term;
            EXPECT_FALSE(it->second.empty()) << term;
            EXPECT_EQ(placeholders(it->second), placeholders(english)) << term;
        }
        // The other direction: a term left in a translation after its English entry is gone would
        // slip through the loop above.
        for (auto& [term, text] : t)
            EXPECT_TRUE(en.count(term)) << "only in " << lang << ": " << term;
    }
}

// One word per idea in each language: a counted challenge's unit reads as in its rule, and a
// level is called the same in its label and in its passed line.
TEST(TranslationTablesTest, EachIdeaHasOneWordInEveryLanguage) {
    const std::string folder = Application::DefaultTranslationsDir();
    struct Pair {
        const char *word, *sentence;
    };
    constexpr Pair kPairs[] = {{"CHALLENGE_UNIT_BOUNCES", "CHALLENGE_BOUNCES"},
                               {"CHALLENGE_UNIT_POINTS", "GET_X_POINT"},
                               {"LEVEL", "LEVEL_X"},
                               {"LEVEL", "LEVEL_X_PASSED"}};
    auto lower = [](std::string s) {
        for (char& ch : s)
            if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
        return s;
    };
    for (const char* lang : {"en", "fr", "es"}) {
        SCOPED_TRACE(lang);
        rt::TableTranslation::Table t;
        ASSERT_TRUE(rt::TableTranslation::LoadTable(folder + "/" + lang + ".tsv", &t));
        for (const Pair& p : kPairs)
            EXPECT_NE(lower(t[p.sentence]).find(lower(t[p.word])), std::string::npos)
                << p.sentence << " \"" << t[p.sentence] << "\" lacks " << p.word << " \""
                << t[p.word] << "\"";
    }
}

}  // namespace
