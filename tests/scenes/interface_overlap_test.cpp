// The first screens a player meets, at a phone, a large phone and a desktop window: no two
// visible texts drawn over each other and none cut by the window's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "../gameplay/run_fixture.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_query.h"
#include "platform/window/screen.h"
#include "shell/grid_top_left_set_canvas_order.h"
#include "support/ui_overlap.h"

namespace {

enum class Screen { Title, Run, RaceTitle, RaceRun, ChallengeTitle, ChallengeGrid };

struct Case {
    Screen screen;
    const char* name;
    int w, h;
    const char* language = "en";
    bool largeText = false;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name << " at " << c.w << "x" << c.h << (c.largeText ? " with larger text" : "");
}

class InterfaceOverlapTest : public RunTest, public ::testing::WithParamInterface<Case> {
  protected:
    void TearDown() override {
        RunTest::TearDown();
        rt::Screen::SetSize(540, 960);
        rt::SetLargerTextScale(1);
    }
    testutil::TempDir dir;
    std::vector<std::pair<std::string, bool>> flags;  // build flags switched for the case
    void Show(const Case& c) {
        rt::Screen::SetSize(c.w, c.h);
        AppConfig cfg;
        cfg.dataDir = dir.path();  // with the translated texts
        cfg.language = c.language;
        const bool race = c.screen == Screen::RaceTitle || c.screen == Screen::RaceRun;
        cfg.setPrefs = {{"IS_RACE_MODE", race ? 1 : 0}, {"LargeText", c.largeText ? 1 : 0}};
        cfg.flags = flags;
        ReadyToStart(std::move(cfg));
        // The title has grown in, the cover has faded and the hint is up.
        app->StepSeconds(2);
        ASSERT_TRUE(StepUntil(
            [&] {
                for (auto& t : testutil::InspectVisibleTexts(world()).texts)
                    if (t.path == "CanvasMenu/TutoAtStart/TapToStart") return true;
                return false;
            },
            600))
            << "the title's hint never showed";
        app->StepSeconds(0.5);
        switch (c.screen) {
            case Screen::Title:
            case Screen::RaceTitle:
                break;
            case Screen::Run:
            case Screen::RaceRun:
                Tap(float(c.w) / 2, float(c.h) * 0.6f);
                app->StepSeconds(1.5);
                break;
            case Screen::ChallengeTitle:
                LaunchChallenge(5);
                app->StepSeconds(1);
                break;
            case Screen::ChallengeGrid:
                ASSERT_TRUE(Challenge::instance);
                Challenge::instance->OpenChallenge(true);
                app->StepSeconds(1);
                break;
        }
    }
};

// Overlaps on screens another change is mending now. Only the named pair is let through (the
// rest of the screen is still checked); the case then skips, naming it, until the fix lands.
struct KnownOverlap {
    Screen screen;
    int w;              // 0: every size
    const char *a, *b;  // paths of the pair
    const char* why;
};
// None at present; a pair goes here, with the reason, while its fix is under way.
constexpr std::array<KnownOverlap, 0> kKnown{};

TEST_P(InterfaceOverlapTest, NoVisibleTextsOverlapAndAllAreInsideTheWindow) {
    const Case& c = GetParam();
    Show(c);
    if (HasFatalFailure()) return;
    testutil::UiOverlapReport report = testutil::InspectVisibleTexts(world());
    EXPECT_GE(report.texts.size(), 1u);  // something was really inspected
    std::string skipped;
    std::erase_if(report.overlaps, [&](std::pair<size_t, size_t> o) {
        const std::string &a = report.texts[o.first].path, &b = report.texts[o.second].path;
        for (const KnownOverlap& k : kKnown)
            if (k.screen == c.screen && (k.w == 0 || k.w == c.w) &&
                ((a == k.a && b == k.b) || (a == k.b && b == k.a))) {
                skipped = k.why;
                return true;
            }
        return false;
    });
    EXPECT_TRUE(report.clean()) << report.Describe();
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

constexpr int kSizes[][2] = {{540, 960}, {1080, 1920}, {1920, 1080}};

// Window rectangles (origin bottom-left) of what the title's top rows draw.
rt::UiRect WindowRect(rt::World& w, const char* path) {
    rt::SceneObject* o = rt::FindUiElement(w, path);
    return o ? o->GetComponent<rt::RectTransform>()->windowRect() : rt::UiRect{};
}
rt::UiRect Union(const rt::UiRect& a, const rt::UiRect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}
// Room between two rectangles: the larger of the horizontal and vertical gaps (negative when
// they overlap).
float Room(const rt::UiRect& a, const rt::UiRect& b) {
    const float dx = std::max(b.x - a.xMax(), a.x - b.xMax());
    const float dy = std::max(b.y - a.yMax(), a.y - b.yMax());
    return std::max(dx, dy);
}

// Not only texts: the road's bar under the top row keeps clear room from the settings gear's
// circle, the diamond counter and the name under it, in canvas units of the 1080x1920
// reference so every window shape is held to the same room.
class TitleTopRowTest : public InterfaceOverlapTest {};

TEST_P(TitleTopRowTest, TheRoadBarKeepsClearOfTheGearTheCounterAndTheName) {
    const Case& c = GetParam();
    Show(c);
    if (HasFatalFailure()) return;
    rt::World& w = world();
    const float unit = rt::FindUiElement(w, "CanvasMenu")
                           ->GetComponent<rt::RectTransform>()
                           ->localToWindow()
                           .a;  // window pixels per canvas unit
    const rt::UiRect knob = WindowRect(w, "RaceProgression/PlayerImage");
    const rt::UiRect bar = Union(Union(WindowRect(w, "RaceProgression/Track"), knob),
                                 WindowRect(w, "RaceProgression/Finish"));
    ASSERT_GT(bar.w, 0);
    // The gear and the knob are both round.
    const rt::UiRect gear = WindowRect(w, "ButtonSettings");
    const rt::Vec2 d = gear.center() - knob.center();
    const float gearRoom = (std::sqrt(d.x * d.x + d.y * d.y) - gear.w / 2 - knob.w / 2) / unit;
    EXPECT_GE(gearRoom, 24) << "from the gear's circle";

    rt::UiRect name{}, counter = WindowRect(w, "Diamonds/DiamondIcon");
    for (const auto& t : testutil::InspectVisibleTexts(w).texts) {
        if (t.path == "CanvasMenu/CenterButtons/Title") name = t.ink;
        if (t.path == "CanvasMenu/Diamonds/DiamondText") counter = Union(counter, t.ink);
    }
    ASSERT_GT(name.w, 0) << "the name is not drawn";
    EXPECT_GE(Room(bar, name) / unit, 24) << "from the name's ink";
    EXPECT_GE(Room(bar, counter) / unit, 24) << "from the diamond counter";
}

// Spread, the settings buttons cover the bar's left end in a portrait window: the bar steps
// aside while they are out and comes back when they fold.
TEST_P(TitleTopRowTest, TheSpreadSettingsButtonsLeaveTheBarClear) {
    const Case& c = GetParam();
    Show(c);
    if (HasFatalFailure()) return;
    rt::World& w = world();
    rt::SceneObject* gridObject = rt::FindUiElement(w, "GridTopLeft");
    ASSERT_TRUE(gridObject);
    auto* grid = gridObject->GetComponent<GridTopLeftSetCanvasOrder>();
    ASSERT_TRUE(grid);
    auto* bar = rt::FindUiElement(w, "RaceProgression")->GetComponent<rt::RectTransform>();
    ASSERT_EQ(bar->groupAlpha(), 1);
    grid->OnClicked();
    app->StepSeconds(0.6);
    ASSERT_TRUE(grid->isOpen);
    const rt::UiRect barRect =
        Union(WindowRect(w, "RaceProgression/Track"), WindowRect(w, "RaceProgression/PlayerImage"));
    int spread = 0;
    for (const char* name : {"ButtonFX", "ButtonVibrate", "ButtonNightMode"}) {
        auto* b = rt::FindUiElement(w, name)->GetComponent<rt::RectTransform>();
        if (!b->gameObject()->activeInHierarchy() || b->groupAlpha() <= 0) continue;
        ++spread;
        if (bar->groupAlpha() > 0) {
            EXPECT_GE(Room(barRect, b->windowRect()), 0) << name << " lies over the shown bar";
        }
    }
    EXPECT_GE(spread, 2);
    grid->OnClicked();
    app->StepSeconds(0.6);
    EXPECT_EQ(bar->groupAlpha(), 1) << "the bar did not come back";

    // A run started with the buttons spread shows its bar.
    grid->OnClicked();
    app->StepSeconds(0.6);
    Tap(float(c.w) / 2, float(c.h) * 0.6f);
    app->StepSeconds(1);
    EXPECT_EQ(bar->groupAlpha(), 1) << "the run started without its bar";
}

// The game-over card (a build flag) comes up while the fall beat still shows the score and
// the "New best!" line above it: the card keeps below that line.
class GameOverCardTest : public InterfaceOverlapTest {};

TEST_P(GameOverCardTest, KeepsBelowTheFallBeatsBestLine) {
    const Case& c = GetParam();
    flags = {{"FORCE_ACTIVATE_GAME_OVER_MENU", true}};
    Show(c);
    if (HasFatalFailure()) return;
    rt::World& w = world();
    rt::SceneObject* menu = rt::FindUiElement(w, "CanvasMenu");
    ASSERT_TRUE(menu);
    rt::SceneObject *beat = nullptr, *over = nullptr;
    for (rt::SceneObject* o : menu->children()) {
        if (o->name == "FallBeat") beat = o;
        if (o->name == "GameOverMenu") over = o;
    }
    ASSERT_TRUE(beat && over);
    beat->SetActive(true);
    over->SetActive(true);
    app->Step();  // lays the two out
    auto rectOf = [](rt::SceneObject* parent, const char* name) {
        rt::SceneObject* o = parent->Find(name);
        return o ? o->GetComponent<rt::RectTransform>()->windowRect() : rt::UiRect{};
    };
    const rt::UiRect best = rectOf(beat, "FallBest");
    const rt::UiRect card = rectOf(over, "Card");
    ASSERT_GT(best.w, 0);
    ASSERT_GT(card.w, 0);
    EXPECT_GE(best.y - card.yMax(), 0) << "the card's top edge runs through the best line";
}

// The mode button's two words read as one label: one size for both, and both drawn whole.
class ModeButtonTest : public InterfaceOverlapTest {};

TEST_P(ModeButtonTest, BothHalvesShareOneSizeAndFit) {
    const Case& c = GetParam();
    Show(c);
    if (HasFatalFailure()) return;
    rt::World& w = world();
    rt::Text* halves[2] = {};
    for (int i = 0; i < 2; ++i) {
        rt::SceneObject* o = rt::FindUiElement(
            w, i == 0 ? "ButtonSwitchMode/Text/Levels" : "ButtonSwitchMode/Text/Race");
        ASSERT_TRUE(o);
        halves[i] = o->GetComponent<rt::Text>();
        ASSERT_TRUE(halves[i]);
    }
    const float levels = rt::DrawnFontSize(*halves[0]), race = rt::DrawnFontSize(*halves[1]);
    EXPECT_FLOAT_EQ(levels, race) << halves[0]->text << " / " << halves[1]->text;
    for (rt::Text* t : halves) {
        const rt::Vec2 box = t->gameObject()->GetComponent<rt::RectTransform>()->rect().size();
        rt::Text drawn;
        drawn.text = t->text;
        drawn.font = t->font;
        drawn.wrap = false;
        drawn.fontSize = rt::DrawnFontSize(*t);
        EXPECT_LE(rt::MeasureLabel(drawn, 0).x, box.x + 0.5f) << t->text;
        // No smaller than it must be: under the label's own size (twice its floor), a little
        // larger would not fit.
        if (drawn.fontSize < 2 * t->bestFitMinSize - 0.5f) {
            drawn.fontSize += 1;
            const bool bothFit = rt::MeasureLabel(drawn, 0).x <= box.x;
            drawn.text = (t == halves[0] ? halves[1] : halves[0])->text;
            EXPECT_FALSE(bothFit && rt::MeasureLabel(drawn, 0).x <= box.x)
                << t->text << " and " << drawn.text << " would both fit at " << drawn.fontSize;
        }
    }
}

std::vector<Case> ModeButtonCases() {
    std::vector<Case> v;
    for (const char* lang : {"fr", "es"})
        for (auto& size : kSizes) v.push_back({Screen::Title, lang, size[0], size[1], lang});
    return v;
}

INSTANTIATE_TEST_SUITE_P(FirstScreens, ModeButtonTest, ::testing::ValuesIn(ModeButtonCases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::string(i.param.name) + "_" + std::to_string(i.param.w) +
                                    "x" + std::to_string(i.param.h);
                         });

// The first run's steering hint wraps under the title: never with one word left alone on its
// last line.
class HintWrapTest : public InterfaceOverlapTest {};

TEST_P(HintWrapTest, TheHintsLastLineHoldsMoreThanOneWord) {
    const Case& c = GetParam();
    Show(c);
    if (HasFatalFailure()) return;
    rt::SceneObject* o = rt::FindUiElement(world(), "BestScore/BestScoreText");
    ASSERT_TRUE(o);
    rt::Text* t = o->GetComponent<rt::Text>();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->text.find('\n'), std::string::npos) << "no hint but \"" << t->text << "\"";
    const rt::draw2d::TextStyle st = rt::StyleOf(*t, rt::DrawnFontSize(*t));
    const rt::UiRect rect = o->GetComponent<rt::RectTransform>()->rect();
    const rt::UiRect box = rt::LineBox(*t, st.size, rect);
    rt::draw2d::Line lines[8];
    const int n = rt::draw2d::BreakLines(t->text, st.font, st.size, box.w, lines, 8);
    ASSERT_TRUE(n >= 1 && n <= 8) << n;
    EXPECT_EQ(n, rt::draw2d::BreakLines(t->text, st.font, st.size, rect.w, nullptr, 0));
    if (n == 1) return;
    const rt::draw2d::Line& last = lines[n - 1];
    const std::string tail = t->text.substr(last.begin, last.end - last.begin);
    EXPECT_NE(tail.find(' '), std::string::npos)
        << "\"" << tail << "\" alone on the last line of \"" << t->text << "\"";
}

std::vector<Case> HintCases() {
    std::vector<Case> v;
    for (const char* lang : {"en", "fr", "es"})
        for (auto& size : kSizes) v.push_back({Screen::Title, lang, size[0], size[1], lang});
    return v;
}

INSTANTIATE_TEST_SUITE_P(FirstScreens, HintWrapTest, ::testing::ValuesIn(HintCases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::string(i.param.name) + "_" + std::to_string(i.param.w) +
                                    "x" + std::to_string(i.param.h);
                         });

std::vector<Case> TitleCases() {
    std::vector<Case> v;
    for (auto [s, name] : {std::pair{Screen::Title, "Title"}, {Screen::RaceTitle, "RaceTitle"}})
        for (auto& size : kSizes) v.push_back({s, name, size[0], size[1]});
    return v;
}

INSTANTIATE_TEST_SUITE_P(FirstScreens, TitleTopRowTest, ::testing::ValuesIn(TitleCases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::string(i.param.name) + "_" + std::to_string(i.param.w) +
                                    "x" + std::to_string(i.param.h);
                         });
INSTANTIATE_TEST_SUITE_P(FirstScreens, GameOverCardTest, ::testing::ValuesIn(TitleCases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::string(i.param.name) + "_" + std::to_string(i.param.w) +
                                    "x" + std::to_string(i.param.h);
                         });

constexpr std::pair<Screen, const char*> kScreens[] = {
    {Screen::Title, "Title"},
    {Screen::Run, "Run"},
    {Screen::RaceTitle, "RaceTitle"},
    {Screen::RaceRun, "RaceRun"},
    {Screen::ChallengeTitle, "ChallengeTitle"},
    {Screen::ChallengeGrid, "ChallengeGrid"},
};

std::vector<Case> AllCases() {
    std::vector<Case> v;
    for (auto [s, name] : kScreens)
        for (auto& size : kSizes) v.push_back({s, name, size[0], size[1]});
    return v;
}

INSTANTIATE_TEST_SUITE_P(FirstScreens, InterfaceOverlapTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::string(i.param.name) + "_" + std::to_string(i.param.w) +
                                    "x" + std::to_string(i.param.h);
                         });

std::vector<Case> LargeTextCases() {
    std::vector<Case> v = AllCases();
    for (Case& c : v) c.largeText = true;
    return v;
}

INSTANTIATE_TEST_SUITE_P(LargeText, InterfaceOverlapTest, ::testing::ValuesIn(LargeTextCases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::string(i.param.name) + "_" + std::to_string(i.param.w) +
                                    "x" + std::to_string(i.param.h);
                         });

}  // namespace
