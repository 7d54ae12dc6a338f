// The first screens a player meets, at a phone, a large phone and a desktop window: no two
// visible texts drawn over each other and none cut by the window's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "../gameplay/run_fixture.h"
#include "core/global_variable.h"
#include "economy/description_store.h"
#include "economy/store_manager.h"
#include "economy/unlockable.h"
#include "gameplay/run_view.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/render/camera.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_query.h"
#include "platform/ui/ui_system.h"
#include "platform/window/screen.h"
#include "race/race_endings.h"
#include "scoring/bonus_manager.h"
#include "shell/grid_top_left_set_canvas_order.h"
#include "shell/pause_menu.h"
#include "support/ui_overlap.h"

namespace {

enum class Screen {
    Title,
    Run,
    RaceTitle,
    RaceRun,
    ChallengeTitle,
    ChallengeGrid,
    RaceWon,       // the ball touched down on the flag first
    RaceLost,      // a bot finished first: the camera looks at the flag
    RaceFell,      // the ball fell in a race and the offer to continue was turned down
    ShopDiamonds,  // the popup of an item the balance cannot buy
    ShopPoints,    // the popup of an item a best score unlocks
    Pause,
    LockedHint,  // the note of the dimmed challenges button in a race
};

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
    // A real press at the element's middle, through the touch routing.
    void Click(const char* name) {
        rt::SceneObject* o = rt::FindUiElement(world(), name);
        ASSERT_NE(o, nullptr) << name;
        const rt::UiReach reach = rt::CheckUiReach(world(), o);
        ASSERT_EQ(reach.result, rt::UiReach::Result::Ok) << rt::DescribeUiReach(name, reach);
        input().PushTouch(0, rt::TouchPhase::Down, reach.point.x, reach.point.y);
        app->Step();
        input().PushTouch(0, rt::TouchPhase::Up, reach.point.x, reach.point.y);
        app->Step();
    }
    void Show(const Case& c) {
        rt::Screen::SetSize(c.w, c.h);
        AppConfig cfg;
        cfg.dataDir = dir.path();  // with the translated texts
        cfg.language = c.language;
        const bool race = c.screen == Screen::RaceTitle || c.screen == Screen::RaceRun ||
                          c.screen == Screen::RaceWon || c.screen == Screen::RaceLost ||
                          c.screen == Screen::RaceFell || c.screen == Screen::LockedHint;
        cfg.setPrefs = {
            {"IS_RACE_MODE", race ? 1 : 0}, {"_DIAMOND", 150}, {"LargeText", c.largeText ? 1 : 0}};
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
            case Screen::RaceWon:
                Tap(float(c.w) / 2, float(c.h) * 0.6f);
                app->StepSeconds(1);
                // The touchdown on the flag as the jump handles it.
                RunView::menu->SetRaceText("YOU WIN");
                RaceEndings::SetRaceText("YOU WIN");
                gm()->SuccessRace();
                app->StepSeconds(0.6);
                break;
            case Screen::RaceLost:
                Tap(float(c.w) / 2, float(c.h) * 0.6f);
                app->StepSeconds(1);
                RaceEndings::GameOverRace(gm());
                app->StepSeconds(0.5);
                break;
            case Screen::RaceFell:
                Tap(float(c.w) / 2, float(c.h) * 0.6f);
                app->StepSeconds(1);
                SteerTo(targetX() + 30);  // far off the next disc
                ASSERT_TRUE(
                    StepUntil([&] { return gm()->fallInProgress || gm()->isGameOver; }, 200));
                ASSERT_TRUE(StepUntil([&] { return gm()->isGameOver; }, 120));
                app->StepSeconds(0.4);  // the banner has popped in, the cover not yet
                break;
            case Screen::ShopDiamonds:
            case Screen::ShopPoints: {
                ASSERT_TRUE(StoreManager::instance);
                StoreManager::instance->OpenShop();
                app->Step();
                const char* item = c.screen == Screen::ShopDiamonds ? "03 - Planet" : "04 - Visor";
                rt::SceneObject* o = StoreManager::instance->gameObject()->FindDeep(item);
                ASSERT_TRUE(o);
                o->GetComponent<Unlockable>()->button->onClick.Invoke();
                app->StepSeconds(0.5);
                ASSERT_TRUE(StoreManager::instance->descriptionStore->shown());
                break;
            }
            case Screen::Pause:
                Tap(float(c.w) / 2, float(c.h) * 0.6f);
                app->StepSeconds(1);
                input().PressPause();
                app->StepSeconds(0.2);
                ASSERT_TRUE(PauseMenu::instance && PauseMenu::instance->isPaused());
                break;
            case Screen::LockedHint:
                Click("ButtonChallengesLocked");
                app->StepSeconds(0.4);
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

// In a run the score and the BONUS row (also doubled, as in fever) stay in the top band:
// above the farthest disc on the screen, where the coming discs and letters appear, and the
// doubled row clear of the diamond counter, the level label and the bar.
class RunTopBandTest : public InterfaceOverlapTest {};

TEST_P(RunTopBandTest, TheScoreAndTheBonusRowStayAboveTheRoad) {
    const Case& c = GetParam();
    Show(c);
    if (HasFatalFailure()) return;
    rt::World& w = world();
    rt::Camera* cam = rt::Camera::main();
    ASSERT_TRUE(cam && PoolManager::instance);
    // The road's highest point on the screen: the far rim of a disc, with a letter above it.
    float horizon = 0;
    for (Platform* p : PoolManager::instance->platforms) {
        if (!p || !p->gameObject()->activeInHierarchy()) continue;
        const rt::Vec3 at = p->transform()->position() +
                            rt::Vec3{0, 1.0f, GlobalVariable::currentScalePlatform * 0.5f};
        const rt::Vec3 s = cam->WorldToScreenPoint(at);
        if (s.z > 0) horizon = std::max(horizon, s.y);
    }
    ASSERT_GT(horizon, float(c.h) * 0.5f) << "the road reaches into the upper half";
    rt::UiRect score{};
    std::vector<rt::UiRect> top;  // what the doubled row must keep clear of
    for (const auto& t : testutil::InspectVisibleTexts(w).texts) {
        if (t.path == "CanvasMenu/ScoreInGame/PointText") score = t.ink;
        if (t.path == "CanvasMenu/Diamonds/DiamondText" || t.path == "CanvasMenu/TextInGame")
            top.push_back(t.ink);
    }
    top.push_back(WindowRect(w, "Diamonds/DiamondIcon"));
    top.push_back(WindowRect(w, "RaceProgression/Track"));
    ASSERT_GT(score.w, 0) << "the score is not drawn";
    EXPECT_GE(score.y, horizon) << "the score stands on the road";

    auto* row = rt::FindUiElement(w, "BonusManager")->GetComponent<rt::RectTransform>();
    EXPECT_GE(row->windowRect().y, horizon) << "the letters stand on the road";
    EXPECT_GE(Room(row->windowRect(), score), 0) << "the letters lie over the score";
    auto* bonus = BonusManager::instance;
    ASSERT_TRUE(bonus);
    row->SetAnchoredPosition(bonus->feverPosition);
    row->transform()->SetLocalScale({2, 2, 0});
    w.Extension<rt::UiSystem>().Layout();
    const rt::UiRect fever = row->windowRect();
    EXPECT_GE(fever.y, horizon) << "the doubled letters stand on the road";
    EXPECT_GE(fever.x, 0);
    EXPECT_LE(fever.xMax(), float(c.w));
    EXPECT_LE(fever.yMax(), float(c.h));
    for (const rt::UiRect& r : top)
        EXPECT_GE(Room(fever, r), 0) << "the doubled letters cover the top bar";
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
INSTANTIATE_TEST_SUITE_P(FirstScreens, RunTopBandTest,
                         ::testing::Values(Case{Screen::Run, "Run", 540, 960},
                                           Case{Screen::Run, "Run", 1080, 1920},
                                           Case{Screen::Run, "Run", 1920, 1080}),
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

// The ends of a race, the shop's popups, the pause panel and the boxed note: in every
// language, where longer words wrap and crowd.
constexpr std::pair<Screen, const char*> kTranslatedScreens[] = {
    {Screen::RaceWon, "RaceWon"},       {Screen::RaceLost, "RaceLost"},
    {Screen::RaceFell, "RaceFell"},     {Screen::ShopDiamonds, "ShopDiamonds"},
    {Screen::ShopPoints, "ShopPoints"}, {Screen::Pause, "Pause"},
    {Screen::LockedHint, "LockedHint"},
};

std::vector<Case> AllCases() {
    std::vector<Case> v;
    for (auto [s, name] : kScreens)
        for (auto& size : kSizes) v.push_back({s, name, size[0], size[1]});
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto [s, name] : kTranslatedScreens)
            for (const char* lang : {"en", "fr", "es"}) n.push_back(std::string(name) + "_" + lang);
        return n;
    }();
    size_t k = 0;
    for (auto [s, name] : kTranslatedScreens)
        for (const char* lang : {"en", "fr", "es"}) {
            for (auto& size : kSizes) v.push_back({s, names[k].c_str(), size[0], size[1], lang});
            ++k;
        }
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
