// The race screens of the whole game scene as a player meets them, read from the interface
// tree at three window sizes: the race title, a race run, its end, and the way back to levels.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "../gameplay/run_fixture.h"
#include "core/saved_state.h"
#include "economy/store_manager.h"
#include "gameplay/run_view.h"
#include "platform/render/camera.h"
#include "platform/render/draw2d.h"
#include "platform/render/text_mesh.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_query.h"
#include "platform/window/screen.h"
#include "race/bot.h"
#include "race/bot_skin.h"
#include "race/challenges_locked_hint.h"
#include "race/race_endings.h"
#include "race/race_field.h"
#include "race/race_manager.h"
#include "race/ranking.h"
#include "shell/grid_top_left_set_canvas_order.h"

namespace {

struct Shown {
    std::string path, text;
    rt::UiRect rect;  // window pixels, top-left origin
};

bool Overlap(const rt::UiRect& a, const rt::UiRect& b) {
    const rt::UiRect i = a.Intersect(b);
    return i.w > 0.5f && i.h > 0.5f;
}

std::string Describe(const Shown& s) {
    return s.path + " '" + s.text + "' " + std::to_string(int(s.rect.x)) + "," +
           std::to_string(int(s.rect.y)) + " " + std::to_string(int(s.rect.w)) + "x" +
           std::to_string(int(s.rect.h));
}

struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{540, 960}, {1080, 1920}, {1920, 1080}};

class RaceScreensFlowTest : public RunTest {
  protected:
    void TearDown() override {
        RunTest::TearDown();
        rt::Screen::SetSize(540, 960);
    }
    void Title(Size s, bool race = true, const char* lang = nullptr) {
        size = s;
        rt::Screen::SetSize(s.w, s.h);
        AppConfig cfg;
        if (lang) {  // the translated texts come with a data folder, a fresh one each time
            cfg.dataDir = dirs.emplace_back().path();
            cfg.language = lang;
        }
        cfg.device.screenWidth = s.w;
        cfg.device.screenHeight = s.h;
        cfg.setPrefs = {{"IS_RACE_MODE", race ? 1 : 0}};
        ReadyToStart(std::move(cfg));
        app->StepSeconds(1.5);  // the title has grown in
    }

    // A second into the run, the touchdown on the flag as the jump handles it: the label
    // first, then the ending (a levels road ends on the same touchdown).
    void TouchDownOnTheFlag() {
        Tap();
        app->StepSeconds(1);
        RunView::menu->SetRaceText("YOU WIN");
        RaceEndings::SetRaceText("YOU WIN");
        gm()->SuccessRace();
        app->StepSeconds(0.6);
    }

    // Every text a player can see now.
    std::vector<Shown> Texts() {
        std::vector<Shown> out;
        for (const rt::UiElementInfo& e : rt::CollectUiElements(world())) {
            if (!e.active || e.alpha < 0.05f || e.rect.w < 1 || e.rect.h < 1) continue;
            if (e.text.find_first_not_of(' ') == std::string::npos) continue;
            out.push_back({e.path, e.text, e.rect});
        }
        return out;
    }
    std::vector<Shown> Texts(const std::string& prefix) {
        std::vector<Shown> all = Texts(), out;
        for (Shown& s : all)
            if (s.text.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }

    // The bots' rank labels as boxes on the screen: drawn in the world, they are no interface
    // elements, and the menu's labels must not cover them.
    std::vector<Shown> BotLabels() {
        std::vector<Shown> out;
        rt::Camera* cam = rt::Camera::main();
        if (!cam || !RaceField::instance) return out;
        for (auto& r : RaceField::instance->listRace) {
            Ranking* k = r.get();
            if (!k || !k->text3D || !k->gameObject()->GetComponent<Bot>()) continue;
            rt::TextMesh* t = k->text3D.get();
            if (!t->gameObject()->activeInHierarchy() || t->text.empty()) continue;
            const rt::Vec3 at = t->transform()->position();
            const rt::Vec3 p = cam->WorldToScreenPoint(at);
            if (p.z <= 0) continue;
            const rt::Vec3 right = cam->transform()->TransformDirection({1, 0, 0});
            const rt::Vec3 q = cam->WorldToScreenPoint(at + right * t->characterSize);
            const float em = std::abs(q.x - p.x);
            const rt::Vec2 m = rt::draw2d::MeasureText(t->font, em, t->text);
            const float top = float(size.h) - p.y;
            out.push_back({"bot", t->text, {p.x - m.x / 2, top - m.y / 2, m.x, m.y}});
        }
        return out;
    }

    // The race's own labels overlap no other text, nor a bot's label, and stay inside.
    void ExpectRaceLabelsClear(const char* where, bool ofBots = true) {
        SCOPED_TRACE(std::string(where) + " at " + std::to_string(size.w) + "x" +
                     std::to_string(size.h));
        const std::vector<Shown> texts = Texts();
        const std::vector<Shown> bots = ofBots ? BotLabels() : std::vector<Shown>{};
        const rt::UiRect window{0, 0, float(size.w), float(size.h)};
        for (const Shown& a : texts) {
            if (!IsRaceLabel(a)) continue;
            EXPECT_EQ(a.rect.Intersect(window), a.rect) << Describe(a);
            for (const Shown& b : texts) {
                if (&a == &b) continue;
                EXPECT_FALSE(Overlap(a.rect, b.rect)) << Describe(a) << " / " << Describe(b);
            }
            for (const Shown& b : bots)
                EXPECT_FALSE(Overlap(a.rect, b.rect)) << Describe(a) << " / " << Describe(b);
        }
    }
    static bool IsRaceLabel(const Shown& s) {
        for (const char* n : {"TextNumRace", "TextNumberOfRacers", "PlayerRank", "TextRaceResult",
                              "TextInGame", "ChallengesLockedNote", "Title", "ModeLabels/Level"})
            if (s.path.find(n) != std::string::npos) return true;
        return false;
    }

    void Click(const char* name) {
        rt::SceneObject* o = rt::FindUiElement(world(), name);
        ASSERT_NE(o, nullptr) << name;
        const rt::UiReach reach = rt::CheckUiReach(world(), o);
        ASSERT_EQ(reach.result, rt::UiReach::Result::Ok) << rt::DescribeUiReach(name, reach);
        // Touches, like the tree, count from the top left.
        input().PushTouch(0, rt::TouchPhase::Down, reach.point.x, reach.point.y);
        app->Step();
        input().PushTouch(0, rt::TouchPhase::Up, reach.point.x, reach.point.y);
        app->Step();
    }

    Size size{540, 960};
    std::deque<testutil::TempDir> dirs;
};

TEST_F(RaceScreensFlowTest, TheRaceTitleShowsTheRaceOnceClearOfTheTitleAndTheBots) {
    for (Size s : kSizes) {
        Title(s);
        ASSERT_TRUE(StepUntil([&] { return BotLabels().size() == 2; }));
        const auto race = Texts("RACE ");
        ASSERT_EQ(race.size(), 1u) << (race.size() > 1 ? Describe(race[1]) : "");
        EXPECT_NE(race[0].path.find("TextNumRace"), std::string::npos);
        EXPECT_EQ(Texts("3 players").size(), 1u);
        // The ball's rank waits for the start: on the title it crowded the settings gear.
        EXPECT_TRUE(Texts("3rd").empty());
        ExpectRaceLabelsClear("race title");
    }
}

TEST_F(RaceScreensFlowTest, BackToLevelsNoRaceLabelStaysAndTheModeButtonStaysWhole) {
    for (Size s : kSizes) {
        Title(s);
        Click("ButtonSwitchMode");
        app->StepSeconds(1);
        SCOPED_TRACE(std::to_string(s.w));
        EXPECT_FALSE(GlobalVariable::isRaceMode());
        for (const char* stale : {"RACE ", "3rd", "2nd", "1st", "3 players"})
            EXPECT_TRUE(Texts(stale).empty()) << stale;
        EXPECT_EQ(Texts("LEVEL 1").size(), 1u);
        // The press played on a button that woke shrunk with the title: it must come back to
        // its full size, not to the shrunk one.
        const rt::UiElementInfo button = rt::DescribeUiElement(
            *rt::FindUiElement(world(), "ButtonSwitchMode")->GetComponent<rt::RectTransform>());
        EXPECT_GT(button.rect.w, s.h * 0.2f);
        Click("ButtonSwitchMode");
        app->StepSeconds(1);
        EXPECT_EQ(Texts("RACE ").size(), 1u);
    }
}

// The road's bar tells how far the flag is; a challenge's road has no flag, so neither its
// title nor its run shows the bar, and the levels' title after it shows it again.
TEST_F(RaceScreensFlowTest, AChallengeHidesTheRoadBarAndTheLevelsTitleAfterItShowsIt) {
    Title({540, 960}, false);
    auto barShown = [&] {
        rt::SceneObject* b = rt::FindUiElement(world(), "RaceProgression");
        return b && b->activeInHierarchy() &&
               b->GetComponent<rt::RectTransform>()->groupAlpha() > 0;
    };
    ASSERT_TRUE(barShown()) << "a level shows how far its flag is";
    LaunchChallenge(5);
    app->StepSeconds(1);
    EXPECT_FALSE(barShown()) << "on the challenge's title";
    Tap();
    app->StepSeconds(1.5);
    ASSERT_TRUE(gm()->gameIsStarted);
    EXPECT_FALSE(barShown()) << "in the challenge's run";

    SteerTo(60);  // off the road: the challenge is lost and the next title is the levels' one
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 60 * 30));
    ASSERT_TRUE(StepUntil(
        [&] {
            return gm() && !gm()->isGameOver && gm()->SpawnStartPlatformsDONE &&
                   gm()->canContinueStart;
        },
        60 * 30));
    app->StepSeconds(1.5);
    EXPECT_FALSE(Challenge::IsCountingChallenge());
    EXPECT_TRUE(barShown()) << "back in levels";
}

TEST_F(RaceScreensFlowTest, ARaceRunShowsTheRankAndWhatTheRacePaysAndItsOutcome) {
    for (Size s : kSizes) {
        Title(s);
        Tap(s.w * 0.5f, s.h * 0.5f);
        app->StepSeconds(1.5);
        ASSERT_TRUE(gm()->gameIsStarted);
        const auto score = Texts("300");
        ASSERT_EQ(score.size(), 1u);
        EXPECT_NE(score[0].path.find("PointText"), std::string::npos);
        const auto rank = Texts();
        EXPECT_TRUE(std::any_of(rank.begin(), rank.end(), [](const Shown& t) {
            return t.path.find("PlayerRank") != std::string::npos && !t.text.empty();
        }));
        ExpectRaceLabelsClear("race run");

        // A bot finishes first: the outcome reads large on the run screen while the camera
        // looks at the finish.
        RaceEndings::GameOverRace(gm());
        app->StepSeconds(0.5);
        const auto lose = Texts("YOU LOSE");
        ASSERT_EQ(lose.size(), 1u);
        EXPECT_NE(lose[0].path.find("TextRaceResult"), std::string::npos);
        EXPECT_GT(lose[0].rect.h, s.h * 0.04f);
        // The banner may pass over a bot that finished beside the ball: the end is its moment.
        ExpectRaceLabelsClear("race end", false);
    }
}

// Both ways of losing a race say so, and at which place: a bot finishing first, and a fall
// (races offer no continue).
TEST_F(RaceScreensFlowTest, ALostRaceSaysItAndThePlaceEvenAfterAFall) {
    for (bool fall : {false, true}) {
        SCOPED_TRACE(fall ? "fall" : "a bot finished");
        Title({540, 960});
        Tap();
        app->StepSeconds(1);
        Ranking* me = RaceField::instance->PlayerRanking();
        ASSERT_TRUE(me);
        if (fall) {
            SteerTo(targetX() + 30);
            ASSERT_TRUE(StepUntil([&] { return gm()->isGameOver; }, 300));
        } else {
            RaceEndings::GameOverRace(gm());
        }
        const std::string place = Ranking::GetRankString(me->last_rank);
        app->StepSeconds(0.4);
        const auto lose = Texts("YOU LOSE");
        ASSERT_EQ(lose.size(), 1u);
        EXPECT_EQ(lose[0].text, "YOU LOSE (" + place + ")");
        EXPECT_NE(lose[0].path.find("TextRaceResult"), std::string::npos);
    }
}

TEST_F(RaceScreensFlowTest, AWonRaceShowsItsBannerFullSizeThoughTheEndStopsEveryTween) {
    Title({540, 960});
    TouchDownOnTheFlag();
    rt::Text* banner = RaceManager::instance->textResult.get();
    EXPECT_EQ(banner->text, "YOU WIN");
    EXPECT_TRUE(banner->gameObject()->activeInHierarchy());
    EXPECT_NEAR(banner->transform()->localScale().x, 1.0f, 1e-3);
    EXPECT_EQ(Texts("YOU WIN").size(), 1u);
}

TEST_F(RaceScreensFlowTest, APassedLevelShowsNoRaceBannerOverItsPassedLine) {
    struct Case {
        const char* lang;
        const char* passed;
    };
    for (const Case& c : {Case{"en", "LEVEL 1 PASSED"}, Case{"fr", "NIVEAU 1 RÉUSSI"},
                          Case{"es", "NIVEL 1 SUPERADO"}}) {
        SCOPED_TRACE(c.lang);
        Title({540, 960}, /*race=*/false, c.lang);
        TouchDownOnTheFlag();
        EXPECT_FALSE(RaceManager::instance->textResult->gameObject()->activeInHierarchy());
        EXPECT_TRUE(Texts("YOU WIN").empty());
        const auto shown = Texts();
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const Shown& t) {
            return t.text.find(c.passed) != std::string::npos;
        })) << "in the language of the rest of the screen";
    }
}

TEST_F(RaceScreensFlowTest, BotsNeverWearThePlayersModelNorEachOthers) {
    Title({540, 960});
    ASSERT_TRUE(
        StepUntil([&] { return RaceField::instance && RaceField::instance->numOfRacer == 3; }));
    auto worn = [&] {
        std::vector<std::string> paths;
        for (auto& r : RaceField::instance->listRace)
            if (Ranking* k = r.get())
                if (auto* skin = k->gameObject()->GetComponent<BotSkin>())
                    paths.push_back(skin->wornPath);
        return paths;
    };
    auto expectApart = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<std::string> paths = worn();
        ASSERT_EQ(paths.size(), 2u);
        const std::string mine =
            std::string(CharacterResources::kPrefix) + StoreManager::CurrentCharacter();
        for (const std::string& p : paths) {
            EXPECT_FALSE(p.empty());
            EXPECT_NE(p, mine);
        }
        EXPECT_NE(paths[0], paths[1]);
    };
    expectApart("placed");
    // The player picks the first bot's look: that bot changes into another one.
    const std::string first = worn()[0];
    StoreManager::CurrentCharacter(first.substr(std::string(CharacterResources::kPrefix).size()));
    app->Step();
    expectApart("after the player's choice");
    auto shown = [](BotSkin* skin) {
        std::vector<rt::SceneObject*> on;
        for (rt::SceneObject* m : skin->skinParent->children())
            if (m->activeSelf()) on.push_back(m);
        return on;
    };
    BotSkin* changed = nullptr;
    for (auto& r : RaceField::instance->listRace) {
        Ranking* k = r.get();
        auto* skin = k ? k->gameObject()->GetComponent<BotSkin>() : nullptr;
        if (!skin) continue;
        EXPECT_EQ(shown(skin).size(), 1u);  // the old model is put away
        if (skin->skinParent->children().size() > 1) changed = skin;
    }
    // A look put on again is the model put away before, not a new one.
    ASSERT_NE(changed, nullptr);
    const rt::SceneObject* firstModel = nullptr;
    for (rt::SceneObject* m : changed->skinParent->children())
        if (!m->activeSelf()) firstModel = m;
    const std::string now = changed->wornPath;
    changed->Wear(first);
    ASSERT_EQ(shown(changed).size(), 1u);
    EXPECT_EQ(shown(changed)[0], firstModel);
    changed->Wear(now);
    EXPECT_EQ(changed->skinParent->children().size(), 2u);
}

TEST_F(RaceScreensFlowTest, TheDimmedChallengesButtonSaysWhyAndDoesNotStartTheRace) {
    struct Case {
        const char* lang;
        const char* words;
    };
    for (const Case& c :
         {Case{"en", "Levels mode"}, Case{"fr", "Niveaux"}, Case{"es", "Niveles"}}) {
        SCOPED_TRACE(c.lang);
        testutil::TempDir dir;  // the translated texts come with a data folder
        AppConfig cfg;
        cfg.dataDir = dir.path();
        cfg.language = c.lang;
        cfg.setPrefs = {{"IS_RACE_MODE", 1}};
        ReadyToStart(std::move(cfg));
        app->StepSeconds(1.5);
        Click("ButtonChallengesLocked");
        app->StepSeconds(0.3);
        EXPECT_FALSE(gm()->gameIsStarted);  // the press stayed on the button
        auto* hint = world().FindObjectOfType<ChallengesLockedHint>();
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->noteShowing());
        EXPECT_NE(hint->noteText->text.find(c.words), std::string::npos) << hint->noteText->text;
        ExpectRaceLabelsClear("challenges note");
        app->StepSeconds(2.5);
        EXPECT_FALSE(hint->noteShowing());
    }
    // In levels the button is the challenges button again.
    Title({540, 960}, false);
    EXPECT_EQ(rt::FindUiElement(world(), "ButtonChallengesLocked")->activeInHierarchy(), false);
    Click("ButtonOpenChallenge");
}

TEST_F(RaceScreensFlowTest, TheOpenSettingsCoverNoText) {
    for (Size s : kSizes) {
        Title(s);
        Click("ButtonSettings");
        app->StepSeconds(0.5);
        SCOPED_TRACE(std::to_string(s.w));
        ASSERT_TRUE(world().FindObjectOfType<GridTopLeftSetCanvasOrder>()->isOpen);
        const auto texts = Texts();
        for (const char* name :
             {"ButtonSettings", "ButtonFX", "ButtonVibrate", "ButtonNightMode"}) {
            const rt::UiElementInfo b = rt::DescribeUiElement(
                *rt::FindUiElement(world(), name)->GetComponent<rt::RectTransform>());
            for (const Shown& t : texts)
                EXPECT_FALSE(Overlap(b.rect, t.rect)) << name << " / " << Describe(t);
        }
    }
}

}  // namespace
