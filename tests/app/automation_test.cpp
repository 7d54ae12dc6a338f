#include "app/automation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_fixture.h"
#include "app/json_reader.h"
#include "app/options.h"
#include "core/debug.h"
#include "core/global_variable.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_click_source.h"
#include "platform/ui/ui_objects.h"
#include "platform/ui/ui_query.h"

namespace {

namespace fs = std::filesystem;
using testjson::Json;
using R = rt::UiReach::Result;

// Counts the touches that get past the interface to the game.
struct TouchCounter {
    int starts = 0;
    void OnTouchStart(const rt::Gesture&) { ++starts; }
};

// A button with a label, a cover in front of it that starts inactive, and a plain backdrop
// behind everything that takes no touches.
struct Panel {
    // Static because Build and Clicked are passed on as plain functions with no object to hold
    // state. Build refills group and cover for each world, while clicks has to be zeroed by the
    // fixture.
    static inline rt::CanvasGroup* group = nullptr;
    static inline rt::SceneObject* cover = nullptr;
    static inline int clicks = 0;
    static void Clicked() { ++clicks; }

    static void Build(rt::World& w) {
        w.CreateObject("Main Camera")->AddComponent<rt::Camera>();
        rt::Canvas* canvas = rt::CreateCanvas(w, "Panel");
        group = canvas->gameObject()->AddComponent<rt::CanvasGroup>();
        rt::RectTransform* back = rt::CreateUiObject(w, "Backdrop", canvas, {1080, 1920});
        back->gameObject()->AddComponent<rt::Image>()->raycastTarget = false;
        rt::RectTransform* b = rt::CreateUiObject(w, "ButtonA", canvas, {400, 200});
        b->SetAnchoredPosition({0, 300});
        b->gameObject()->AddComponent<rt::Image>();
        b->gameObject()->AddComponent<rt::Button>()->onClick.AddListener(&Clicked);
        rt::RectTransform* label = rt::CreateUiObject(w, "Label", b, {400, 200});
        auto* t = label->gameObject()->AddComponent<rt::Text>();
        t->text = "Press me";
        t->raycastTarget = false;
        rt::RectTransform* c = rt::CreateUiObject(w, "Cover", canvas, {600, 600});
        c->SetAnchoredPosition({0, 300});
        c->gameObject()->AddComponent<rt::Image>();
        cover = c->gameObject();
        cover->SetActive(false);
    }
};

class AutomationTest : public GameTest {
  protected:
    void SetUp() override {
        Panel::clicks = 0;
        AppConfig cfg;
        cfg.gameScene = &Panel::Build;
        StartToGameScene(std::move(cfg));
        PastTheFirstCover();
        rt::Input::Get().onTouchStart.AddListener<&TouchCounter::OnTouchStart>(&touches);
    }
    // Clicks `target` now and steps until the press has been lifted.
    const rt::UiClickSource::Outcome& Click(const std::string& target) {
        auto source =
            std::make_unique<rt::UiClickSource>(world(), std::vector<rt::UiClick>{{target, 0}});
        rt::UiClickSource* s = source.get();
        rt::Input::Get().AddSource(std::move(source));
        EXPECT_TRUE(StepUntil([&] { return s->finished(); }, 10));
        app->Step();
        sources_.push_back(s);
        return s->outcomes().at(0);
    }
    TouchCounter touches;
    std::vector<rt::UiClickSource*> sources_;
};

TEST_F(AutomationTest, ANamedButtonIsPressedThroughTheTouchRouting) {
    // Three ways to name the same button: its object name, its path from the canvas, and the text
    // of its label.
    for (const char* target : {"ButtonA", "Panel/ButtonA", "Press me"}) {
        const int before = Panel::clicks;
        const auto& o = Click(target);
        EXPECT_TRUE(o.pressed()) << target << ": " << o.line;
        EXPECT_EQ(Panel::clicks, before + 1) << target;
    }
    // The interface took every press: the game saw no touch.
    EXPECT_EQ(touches.starts, 0);
    // An element that takes no touches lets the press through to the game, as a finger would.
    EXPECT_TRUE(Click("Backdrop").pressed());
    // The backdrop's centre is at height 0 while the button spans 200 to 400, so this press misses
    // the button and goes on to the game.
    EXPECT_EQ(touches.starts, 1);
    // Three from the loop, none from the backdrop.
    EXPECT_EQ(Panel::clicks, 3);
}

TEST_F(AutomationTest, AnElementThatCannotBePressedIsSkippedWithOneLine) {
    // Each case spoils one thing on the panel through setUp, then names the expected result and a
    // piece of the report line.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* target;
        R result;
        const char* line;
    };
    const Case cases[] = {
        {"missing", [] {}, "ButtonZ", R::Missing, "no interface element 'ButtonZ'"},
        {"covered", [] { Panel::cover->SetActive(true); }, "ButtonA", R::Covered,
         "'ButtonA' is covered by 'Panel/Cover'"},
        {"hidden", [] { Panel::group->alpha = 0; }, "ButtonA", R::Hidden,
         "'ButtonA' is hidden (alpha 0)"},
        {"inactive", [] { Panel::group->gameObject()->FindDeep("ButtonA")->SetActive(false); },
         "ButtonA", R::Inactive, "'ButtonA' is not active"},
        {"not interactable", [] { Panel::group->interactable = false; }, "ButtonA",
         R::NotInteractable, "'ButtonA' is not interactable"},
    };
    // The cases share one world, so each must leave the panel as it found it, and the click count
    // has to stay 0 through all of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        app->Step();
        const auto& o = Click(c.target);
        EXPECT_EQ(o.reach.result, c.result);
        // Searched for rather than compared, since the same line also has to say that the click
        // was skipped.
        EXPECT_NE(o.line.find(c.line), std::string::npos) << o.line;
        EXPECT_NE(o.line.find("click skipped"), std::string::npos) << o.line;
        EXPECT_EQ(Panel::clicks, 0);
        EXPECT_EQ(touches.starts, 0);  // nothing was pushed at all
        // Back to the plain panel.
        Panel::cover->SetActive(false);
        // Everything a case may have changed is put back, whichever case it was.
        Panel::group->alpha = 1;
        Panel::group->interactable = true;
        Panel::group->gameObject()->FindDeep("ButtonA")->SetActive(true);
    }
    // A cover whose group lets touches through does not stop the press.
    Panel::cover->SetActive(true);
    Panel::cover->AddComponent<rt::CanvasGroup>()->blocksTouches = false;
    app->Step();
    EXPECT_TRUE(Click("ButtonA").pressed());
    EXPECT_EQ(Panel::clicks, 1);
}

TEST_F(AutomationTest, ScheduledClicksWaitForTheirTime) {
    // The later click is listed first, so the times must decide and not the order. Checks fall at
    // 0.45, 0.55 and 1.05 seconds: none, one, then both clicks done.
    auto source = std::make_unique<rt::UiClickSource>(
        world(), std::vector<rt::UiClick>{{"ButtonA", 1.0}, {"ButtonA", 0.5}});
    rt::UiClickSource* s = source.get();
    rt::Input::Get().AddSource(std::move(source));
    app->StepSeconds(0.45);
    EXPECT_EQ(Panel::clicks, 0);
    app->StepSeconds(0.1);
    EXPECT_EQ(Panel::clicks, 1);
    app->StepSeconds(0.5);
    EXPECT_EQ(Panel::clicks, 2);
    EXPECT_TRUE(s->finished());
}

// A click scheduled past the end of the run is named at exit, not dropped in silence; the run
// still succeeds, as with a click skipped on its way.
TEST_F(AutomationTest, ClicksTheRunNeverReachedAreNamedAtTheEnd) {
    AutomationOptions o;
    o.clicks = {{"Late", 9}, {"ButtonA", 0.2}, {"ButtonA", 5}};
    Automation automation(o);
    automation.Attach(*app);
    app->StepSeconds(1);
    EXPECT_EQ(Panel::clicks, 1);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(automation.Finish(*app));
    const std::string err = ::testing::internal::GetCapturedStderr();
    const double end = world().clock().realTime;
    char want[256];
    std::snprintf(want, sizeof want,
                  "pogward: click: 'ButtonA' at 5.00 s never ran: the game ended at %.2f s\n"
                  "pogward: click: 'Late' at 9.00 s never ran: the game ended at %.2f s\n",
                  end, end);
    EXPECT_EQ(err, want);
}

// A file that cannot be opened gives an empty string, which then shows up as a failure in the
// parser or the checks.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives the first element of that name, or null. The pointer leads into `tree`, which has to
// outlive it.
const Json* Element(const Json& tree, const std::string& name) {
    for (const Json& e : tree.at("elements").items)
        if (e.at("name").s == name) return &e;
    return nullptr;
}

// Adds no set-up of its own, so each test picks its scene and flags before it starts the app.
class TitleAutomationTest : public GameTest {};

TEST_F(TitleAutomationTest, TheTreeListsTheTitleButtonsWithTheirRectangles) {
    fullGameScene = true;
    StartToGameScene();
    app->StepSeconds(1);
    const fs::path file = fs::path(::testing::TempDir()) / "pogward_ui_tree_title.json";
    std::string error;
    // Stops here on failure, since the parser below needs the file.
    ASSERT_TRUE(WriteUiTree(*app, file.string(), error)) << error;
    const Json tree = testjson::Parser(Slurp(file)).Document();
    EXPECT_EQ(tree.at("window").at("w").n, 540);
    EXPECT_EQ(tree.at("window").at("h").n, 960);
    for (const char* name : {"ButtonSwitchMode", "ButtonOpenChallenge"}) {
        SCOPED_TRACE(name);
        const Json* e = Element(tree, name);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->at("button").b);
        EXPECT_TRUE(e->at("active").b);
        const Json& r = e->at("rect");
        EXPECT_GT(r.at("w").n, 0);
        EXPECT_GT(r.at("h").n, 0);
        EXPECT_GE(r.at("x").n, 0);
        EXPECT_GE(r.at("y").n, 0);
        // Together with the lower bounds, this puts the whole rectangle inside the 540 by 960
        // window.
        EXPECT_LE(r.at("x").n + r.at("w").n, 540);
        EXPECT_LE(r.at("y").n + r.at("h").n, 960);
        // The rectangle is where a press lands on it.
        const rt::UiReach reach = rt::CheckUiReach(world(), rt::FindUiElement(world(), name));
        // The tree gives a corner and a size, the reach check gives the press point: x 100 and
        // width 80 must mean a press at 140, within half a pixel.
        EXPECT_NEAR(reach.point.x, r.at("x").n + r.at("w").n / 2, 0.5);
        EXPECT_NEAR(reach.point.y, r.at("y").n + r.at("h").n / 2, 0.5);
    }
    // The continue popup is there but faded out and not interactable.
    const Json* video = Element(tree, "ButtonShowRewardedVideo");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->at("alpha").n, 0);
    EXPECT_FALSE(video->at("interactable").b);
}

TEST_F(TitleAutomationTest, ClickingTheModeSwitchFlipsTheMode) {
    fullGameScene = true;
    StartToGameScene();
    PastTheFirstCover();
    const bool race = GlobalVariable::isRaceMode();
    auto source = std::make_unique<rt::UiClickSource>(
        world(), std::vector<rt::UiClick>{{"ButtonSwitchMode", 0}});
    rt::UiClickSource* s = source.get();
    rt::Input::Get().AddSource(std::move(source));
    app->StepSeconds(0.2);
    ASSERT_EQ(s->outcomes().size(), 1u);
    EXPECT_TRUE(s->outcomes()[0].pressed()) << s->outcomes()[0].line;
    EXPECT_NE(GlobalVariable::isRaceMode(), race);
}

TEST(TreeFileTest, AFileThatCannotBeWrittenIsNamedWithTheReason) {
    AutomationOptions o;
    o.trees.push_back({"/nonexistent-dir/tree.json", 1});
    Automation a(o);
    std::string error;
    // Prepare alone has to report this, with no app running.
    EXPECT_FALSE(a.Prepare(error));
    EXPECT_NE(error.find("/nonexistent-dir/tree.json"), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

// FORCE_HARD_V2 shortens the bounce speed-up; switched for one world, shipped for the next.
TEST_F(TitleAutomationTest, AFlagSwitchedOnHoldsForItsWorldOnly) {
    // Read before the start, while no override is in force.
    const float shipped = GlobalVariable::bounceSpeedDecreaseTime();
    AppConfig cfg;
    // The flags go opposite ways: FORCE_HARD_V2 is off as shipped and FORCE_LEVELS on. So the
    // checks at the end tell restoring the old values from merely clearing them.
    cfg.flags = {{"FORCE_HARD_V2", true}, {"FORCE_LEVELS", false}};
    Start(cfg);
    EXPECT_TRUE(Debug::FORCE_HARD_V2);
    EXPECT_FALSE(Debug::FORCE_LEVELS);
    EXPECT_LT(GlobalVariable::bounceSpeedDecreaseTime(), shipped);
    // Destroying the app is what puts the flags back, so the checks on shipped values must follow
    // it.
    app.reset();
    EXPECT_FALSE(Debug::FORCE_HARD_V2);
    EXPECT_TRUE(Debug::FORCE_LEVELS);
    EXPECT_EQ(GlobalVariable::bounceSpeedDecreaseTime(), shipped);
}

// Puts a program name in front, as in a real argument list, so callers pass just the options.
bool Parse(std::vector<const char*> args, Options& o, std::string& error) {
    args.insert(args.begin(), "pogward");
    return ParseOptions(int(args.size()), args.data(), o, error);
}

TEST(AutomationOptionsTest, ValuesAreRead) {
    Options o;
    std::string error;
    ASSERT_TRUE(
        Parse({"--click", "ButtonSwitchMode@2", "--click", "Parent/Child@0.5", "--ui-tree",
               "a@b.json@3", "--flag", "FORCE_FEVER=on", "--flag", "FORCE_LEVELS=off", "--version"},
              o, error))
        << error;
    ASSERT_EQ(o.automation.clicks.size(), 2u);
    EXPECT_EQ(o.automation.clicks[1].target, "Parent/Child");
    EXPECT_EQ(o.automation.clicks[1].at, 0.5);
    ASSERT_EQ(o.automation.trees.size(), 1u);
    EXPECT_EQ(o.automation.trees[0].file, "a@b.json");
    EXPECT_EQ(o.automation.trees[0].at, 3);
    const std::vector<std::pair<std::string, bool>> flags = {{"FORCE_FEVER", true},
                                                             {"FORCE_LEVELS", false}};
    EXPECT_EQ(o.automation.flags, flags);
    EXPECT_TRUE(o.version);
}

TEST(AutomationOptionsTest, BadValuesAreRefusedWithOneLine) {
    // Clicks lacking a value, time or target, or with an empty, negative or non-numeric time;
    // trees without a time or with nan, which number parsers may accept; flags with no value, one
    // other than on or off, or an unknown name.
    const std::vector<std::vector<const char*>> bad = {
        {"--click"},
        {"--click", "ButtonA"},
        {"--click", "@2"},
        {"--click", "A@"},
        {"--click", "A@-1"},
        {"--click", "A@x"},
        {"--ui-tree", "f"},
        {"--ui-tree", "f@nan"},
        {"--flag", "FORCE_FEVER"},
        {"--flag", "FORCE_FEVER=yes"},
        {"--flag", "NO_SUCH_FLAG=on"},
    };
    for (const auto& args : bad) {
        // Fresh options and error text for each case, so an earlier message cannot satisfy the
        // checks.
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    Options o;
    std::string error;
    ASSERT_FALSE(Parse({"--flag", "NO_SUCH_FLAG=on"}, o, error));
    // The refusal of an unknown flag also names real ones, and this flag stands in as a sample of
    // that list.
    EXPECT_NE(error.find("FORCE_ACTIVATE_GAME_OVER_MENU"), std::string::npos) << error;
}

}  // namespace
