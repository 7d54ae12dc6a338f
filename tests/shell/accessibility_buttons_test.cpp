// The accessibility buttons of the settings row: stored at once, named on the hint line in the
// player's language, and a row that keeps clear of the diamond counter however many buttons
// it holds.
#include "shell/accessibility_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/game_fixture.h"
#include "core/accessibility.h"
#include "core/saved_state.h"
#include "platform/runtime/world.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_objects.h"
#include "platform/window/screen.h"
#include "shell/grid_top_left_set_canvas_order.h"

namespace {

class AccessibilityButtonsTest : public GameTest {
  protected:
    void Game(const char* lang = "en") {
        fullGameScene = true;  // the title grows in as in the game
        AppConfig cfg;
        cfg.dataDir = dir.path();
        cfg.language = lang;
        StartToGameScene(std::move(cfg));
        PastTheFirstCover();
        app->StepSeconds(0.2);
    }
    AccessibilityButton* Button(const char* name) {
        rt::SceneObject* o = world().FindObject(name);
        return o ? o->GetComponent<AccessibilityButton>() : nullptr;
    }
    void TearDown() override {
        GameTest::TearDown();
        rt::SetLargerTextScale(1);
    }
    std::string Hint() {
        return world().FindObject("SettingsHint")->GetComponent<rt::Text>()->text;
    }
    testutil::TempDir dir;
};

TEST_F(AccessibilityButtonsTest, EachPressIsStoredAtOnceAndNamedInThePlayersLanguage) {
    Game("de");
    EXPECT_FALSE(Accessibility::ColourSafe());
    EXPECT_FALSE(Accessibility::ReducedMotion());
    EXPECT_FALSE(Accessibility::LargeText());
    EXPECT_EQ(Accessibility::Sensitivity(), Accessibility::kShippedSensitivity);
    EXPECT_EQ(Accessibility::SteerGain(), 1.0f);

    struct Case {
        const char* button;
        const char* hint;
        const char* key;
        int stored;
    };
    const Case cases[] = {
        {"ButtonColourSafe", "Farbenblind-Modus: an", "ColourSafe", 1},
        {"ButtonReducedMotion", "Weniger Bewegung: an", "ReducedMotion", 1},
        {"ButtonLargeText", "Größere Schrift: an", "LargeText", 1},
        {"ButtonSensitivity", "Lenkempfindlichkeit: 4/5", "SteerSensitivity", 3},
    };
    for (const Case& c : cases) {
        AccessibilityButton* b = Button(c.button);
        ASSERT_NE(b, nullptr) << c.button;
        b->OnClicked();
        EXPECT_EQ(Hint(), c.hint);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.stored) << c.key;
        if (b->onMark) {
            EXPECT_TRUE(b->onMark->activeSelf()) << c.button;
        }
    }
    EXPECT_EQ(Button("ButtonSensitivity")->value->text, "4");
    EXPECT_FLOAT_EQ(rt::LargerTextScale(), 1.25f);  // at once, without a new scene

    // A new game in the same folder reads them back (each press saved the store).
    Game("en");
    EXPECT_TRUE(Accessibility::ColourSafe());
    EXPECT_TRUE(Accessibility::ReducedMotion());
    EXPECT_TRUE(Accessibility::LargeText());
    EXPECT_FLOAT_EQ(rt::LargerTextScale(), 1.25f);
    EXPECT_EQ(Accessibility::Sensitivity(), 3);
    EXPECT_EQ(Button("ButtonSensitivity")->value->text, "4");
    EXPECT_TRUE(Button("ButtonReducedMotion")->onMark->activeSelf());
    Button("ButtonReducedMotion")->OnClicked();
    EXPECT_EQ(Hint(), "Reduced motion: off");
}

TEST_F(AccessibilityButtonsTest, SensitivityGoesRoundItsFiveStepsAndOddStoredValuesAreHeld) {
    Game();
    AccessibilityButton* b = Button("ButtonSensitivity");
    ASSERT_NE(b, nullptr);
    std::vector<float> gains;
    for (int i = 0; i < 5; ++i) {
        b->OnClicked();
        gains.push_back(Accessibility::SteerGain());
    }
    EXPECT_EQ(gains, (std::vector<float>{1.25f, 1.5625f, 0.64f, 0.8f, 1.0f}));
    EXPECT_EQ(Hint(), "Steering sensitivity: 3/5");
    Prefs::SetInt("SteerSensitivity", 99);  // an edited store
    EXPECT_EQ(Accessibility::Sensitivity(), 4);
    Prefs::SetInt("SteerSensitivity", -3);
    EXPECT_EQ(Accessibility::Sensitivity(), 0);
}

TEST_F(AccessibilityButtonsTest, ThePlatformsWishForReducedMotionHoldsUntilThePlayerChooses) {
    Game();
    Accessibility::SetPlatformPrefersReducedMotion(true);
    EXPECT_TRUE(Accessibility::ReducedMotion());
    Button("ButtonReducedMotion")->OnClicked();  // the player turns it off
    EXPECT_FALSE(Accessibility::ReducedMotion());
    Accessibility::SetPlatformPrefersReducedMotion(false);
    EXPECT_FALSE(Accessibility::ReducedMotion());
}

// Open buttons, each inside the window, none over another or over the diamond counter; a
// row that wraps fades the title it would cover.
struct Size {
    int w, h;
    int extra;  // buttons added to the row beyond the shipped ones
};

class SettingsRowTest : public AccessibilityButtonsTest,
                        public ::testing::WithParamInterface<Size> {};

TEST_P(SettingsRowTest, OpenButtonsKeepClearOfEachOtherAndOfTheCounter) {
    rt::Screen::SetSize(GetParam().w, GetParam().h);
    Game();
    ASSERT_TRUE(StepUntil(
        [&] {
            rt::SceneObject* gear = world().FindObject("ButtonSettings");
            return gear->GetComponent<rt::RectTransform>()->windowRect().w > 20;
        },
        1200))
        << "the title never grew in";
    auto* folding = world().FindObjectOfType<GridTopLeftSetCanvasOrder>();
    ASSERT_NE(folding, nullptr);
    for (int i = 0; i < GetParam().extra; ++i)
        rt::CreateUiObject(world(), "ButtonExtra" + std::to_string(i), folding->gameObject(),
                           {130, 130});
    folding->OnClicked();
    app->StepSeconds(0.5);
    ASSERT_TRUE(folding->isOpen);

    const rt::UiRect counter =
        world().FindObject("Diamonds")->GetComponent<rt::RectTransform>()->windowRect();
    std::vector<std::pair<std::string, rt::UiRect>> open;
    for (rt::SceneObject* c : folding->gameObject()->children())
        if (c->activeSelf())
            open.push_back({c->name, c->GetComponent<rt::RectTransform>()->windowRect()});
    ASSERT_GE(open.size(), 7u);
    for (auto& [name, r] : open) ASSERT_GT(r.w, 20) << name << " has not grown in";
    auto apart = [](const rt::UiRect& a, const rt::UiRect& b) {
        return a.xMax() <= b.x + 0.5f || b.xMax() <= a.x + 0.5f || a.yMax() <= b.y + 0.5f ||
               b.yMax() <= a.y + 0.5f;
    };
    for (size_t i = 0; i < open.size(); ++i) {
        const rt::UiRect& r = open[i].second;
        EXPECT_GE(r.x, 0) << open[i].first;
        EXPECT_LE(r.xMax(), GetParam().w) << open[i].first;
        EXPECT_GE(r.y, 0) << open[i].first;
        EXPECT_TRUE(apart(r, counter)) << open[i].first << " lies over the diamond counter";
        for (size_t j = i + 1; j < open.size(); ++j)
            EXPECT_TRUE(apart(r, open[j].second)) << open[i].first << " / " << open[j].first;
    }
    // The hint line sits under the lowest button.
    float lowest = 1e9f;
    for (auto& [name, r] : open) lowest = std::min(lowest, r.y);
    const rt::UiRect hint =
        world().FindObject("SettingsHint")->GetComponent<rt::RectTransform>()->windowRect();
    EXPECT_LE(hint.yMax(), lowest + 0.5f);

    auto* title = world().FindObject("Title")->GetComponent<rt::CanvasGroup>();
    ASSERT_NE(title, nullptr);
    const bool oneRow = [&] {
        for (auto& [name, r] : open)
            if (r.y != open[0].second.y) return false;
        return true;
    }();
    EXPECT_FLOAT_EQ(title->alpha, oneRow ? 1.0f : 0.0f);

    folding->OnClicked();
    app->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(title->alpha, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsRowTest,
                         ::testing::Values(Size{540, 960, 0}, Size{540, 960, 3},
                                           Size{1080, 1920, 1}, Size{1920, 1080, 0},
                                           Size{1920, 1080, 3}),
                         [](const auto& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h) +
                                    "_plus" + std::to_string(i.param.extra);
                         });

}  // namespace
