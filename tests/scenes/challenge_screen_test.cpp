#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "../challenges/fake_translation.h"
#include "app/game_fixture.h"
#include "challenges/button_challenge.h"
#include "challenges/button_challenge_type.h"
#include "challenges/button_open_challenge.h"
#include "challenges/canvas_background.h"
#include "challenges/challenge.h"
#include "challenges/create_challenge_grid.h"
#include "challenges/description_challenge.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_objects.h"
#include "platform/ui/ui_system.h"
#include "platform/window/screen.h"
#include "scenes/challenge_screen_builder.h"
#include "support/ui_overlap.h"

namespace {

using LM = ListenerManager;

// A game scene with a camera, a light and the menu canvas holding the challenge screens.
class ChallengeScreenTest : public GameTest {
  protected:
    void SetUp() override {
        Challenge::runSuccessChallenge = nullptr;
        Challenge::runGameOverChallenge = nullptr;
        AppConfig cfg;
        cfg.gameScene = [](rt::World& w) {
            w.CreateObject("Main Camera")->AddComponent<rt::Camera>();
            w.CreateObject("Light")->AddComponent<rt::Light>();
            rt::Canvas* menu = rt::CreateCanvas(w, "CanvasMenu");
            rt::RectTransform* title = rt::CreateUiObject(w, "CenterButtons", menu, {1080, 1920});
            screens = GameScene::BuildChallengeScreens(w, menu->gameObject(), title->gameObject());
        };
        StartToGameScene(std::move(cfg));
        // The cards are made before the first open; the cases read them closed as well.
        challenge().screen->Prepare();
        ASSERT_TRUE(StepUntil([] { return grid().m_ButtonChallenge.size() == 80; }));
        Step(2);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world().Step(1.0 / 60);
    }
    static Challenge& challenge() { return *screens.challenge; }
    static CreateChallengeGrid& grid() { return *screens.grid; }
    static ButtonChallenge& cell(int i) { return *grid().m_ButtonChallenge[size_t(i)]; }
    static rt::Button* ButtonOf(rt::Component* c) {
        return c->gameObject()->GetComponent<rt::Button>();
    }
    rt::Button* FindButton(const char* name) {
        rt::SceneObject* o = world().FindObject("CanvasMenu")->FindDeep(name);
        return o ? o->GetComponent<rt::Button>() : nullptr;
    }
    void ChooseCamera(const char* english) {
        rt::Button* b = FindButton((std::string("ButtonChallengeType_") + english).c_str());
        ASSERT_NE(b, nullptr);
        b->Click();
    }
    void Open() {
        ButtonOf(screens.openButton)->Click();
        Step(2);
        ASSERT_TRUE(challenge().IsOpen());
    }

    // Static so that the scene callback can fill it without a capture. Each SetUp overwrites it,
    // since its pointers belong to the world of the current test.
    static inline GameScene::ChallengeScreens screens;
};

bool Active(const rt::Ref<rt::SceneObject>& o) {
    // An icon reference that is not set counts as hidden instead of being followed.
    return o && o->activeSelf();
}

TEST_F(ChallengeScreenTest, GridShowsEightyLevelsInOrderWithTheirIconsAndTargets) {
    for (int i = 0; i < 80; ++i) {
        ButtonChallenge& b = cell(i);
        SCOPED_TRACE(i);
        ASSERT_TRUE(b.textLevelNumber);
        EXPECT_EQ(b.textLevelNumber->text, std::to_string(i + 1));
        // The target grows by 50 with each block of twenty levels: 50, 100, 150, 200.
        EXPECT_EQ(b.textTarget->text, std::to_string(50 * (i / 20 + 1)));
        // The target says what it counts: points for the points rule, bounces for the others.
        EXPECT_EQ(b.textUnit->text, (i % 20) < 4 ? "points" : "bounces");
        // Inside a block the rule changes every four levels and the game type with each level. For
        // i = 54: 54 % 20 = 14 and 14 / 4 = 3, the fourth rule, with 54 % 4 = 2, the third game
        // type.
        const auto type = CHALLENGE_TYPE((i % 20) / 4);
        const auto game = GAME_TYPE(i % 4);
        EXPECT_EQ(b.m_CHALLENGE_TYPE, type);
        EXPECT_EQ(b.m_GAME_TYPE, game);
        // Comparing every icon with the cell's type proves that the right one shows and that the
        // others of its group are hidden.
        EXPECT_EQ(Active(b.Challenge_Type_GetXPoint), type == CHALLENGE_TYPE::GET_X_POINT);
        EXPECT_EQ(Active(b.Challenge_Type_DontMissDiamond),
                  type == CHALLENGE_TYPE::DONT_MISS_ANY_DIAMONDS);
        EXPECT_EQ(Active(b.Challenge_Type_DontTouchDiamond),
                  type == CHALLENGE_TYPE::MISS_ALL_DIAMONDS);
        EXPECT_EQ(Active(b.Challenge_Type_DontTouchPerfect), type == CHALLENGE_TYPE::NO_PERFECT);
        EXPECT_EQ(Active(b.Challenge_Type_DontMissPerfect), type == CHALLENGE_TYPE::ONLY_PERFECT);
        EXPECT_EQ(Active(b.Game_Type_Classic), game == GAME_TYPE::CLASSIC);
        EXPECT_EQ(Active(b.Game_Type_CrazyPlatform), game == GAME_TYPE::CRAZY_PLATFORM);
        EXPECT_EQ(Active(b.Game_Type_CrazyFast), game == GAME_TYPE::FAST);
        EXPECT_EQ(Active(b.Game_Type_CrazySlow), game == GAME_TYPE::SLOW);
        EXPECT_EQ(b.textLevelNumber->color, rt::Color::White());
    }
}

TEST_F(ChallengeScreenTest, SolvedLevelIsGreenForItsCameraKindOnly) {
    // The values must match what the grid holds at index 54: rule NO_PERFECT, game FAST and target
    // 50 * (54 / 20 + 1) = 150.
    ChallengeLevel solved(CHALLENGE_TYPE::NO_PERFECT, GAME_TYPE::FAST, 150, 54);
    // The camera kind is part of what is marked as solved, so it is set before SetIsSolved.
    solved.challengeCamera = CHALLENGE_CAMERA::CAMERA_ORTHO;
    solved.SetIsSolved();
    Open();
    const rt::Color green = cell(54).solvedColor;
    // If the solved colour were white, the comparisons below could not tell solved from unsolved.
    ASSERT_NE(green, rt::Color::White());

    struct Case {
        const char* button;
        CHALLENGE_CAMERA camera;
        bool green;
    };
    // The solved kind comes first, so the later two also show that the green is taken off again.
    for (const Case& c : {Case{"Flat", CHALLENGE_CAMERA::CAMERA_ORTHO, true},
                          Case{"Inverted", CHALLENGE_CAMERA::CAMERA_INVERT, false},
                          Case{"Normal", CHALLENGE_CAMERA::NORMAL, false}}) {
        SCOPED_TRACE(c.button);
        ChooseCamera(c.button);
        Step(1);
        EXPECT_EQ(grid().m_CHALLENGE_CAMERA, c.camera);
        EXPECT_EQ(cell(54).textLevelNumber->color, c.green ? green : rt::Color::White());
        EXPECT_EQ(cell(53).textLevelNumber->color, rt::Color::White());
        EXPECT_EQ(cell(55).textLevelNumber->color, rt::Color::White());
        // Every level of the controller's grid now plays with the chosen kind.
        for (auto& level : challenge().levels) ASSERT_EQ(level->challengeCamera, c.camera);
    }
}

TEST_F(ChallengeScreenTest, CameraKindTurnsTheGridButtonsAndColoursItsLabel) {
    Open();
    ChooseCamera("Inverted");
    // The length of the turn in frames, with three to spare.
    Step(int(CreateChallengeGrid::kTurnDuration * 60) + 3);
    rt::UiSystem::Get().Layout();
    auto* rect = cell(0).gameObject()->GetComponent<rt::RectTransform>();
    // Upside down: the card's up points down the window.
    EXPECT_LT(rect->localToWindow().ApplyVector({0, 1}).y, 0);
    // Its texts stay level and in reading order, and an icon shows the turn.
    auto up = [](const rt::Ref<rt::Text>& t) {
        return t->gameObject()->GetComponent<rt::RectTransform>()->localToWindow().ApplyVector(
            {0, 1});
    };
    auto centreY = [](const rt::Ref<rt::Text>& t) {
        return t->gameObject()->GetComponent<rt::RectTransform>()->windowRect().center().y;
    };
    ButtonChallenge& c0 = cell(0);
    for (const auto* t : {&c0.textLevelNumber, &c0.textTarget, &c0.textUnit}) {
        // Upright means that up has a positive y and no sideways part.
        EXPECT_GT(up(*t).y, 0);
        EXPECT_NEAR(up(*t).x, 0, 1e-3f);
    }
    EXPECT_GT(centreY(c0.textLevelNumber), centreY(c0.textTarget));  // y counts up the window
    EXPECT_GT(centreY(c0.textTarget), centreY(c0.textUnit));
    // The icon turns with its card, unlike the texts.
    EXPECT_LT(c0.Challenge_Type_GetXPoint->GetComponent<rt::RectTransform>()
                  ->localToWindow()
                  .ApplyVector({0, 1})
                  .y,
              0);

    auto labelOf = [&](const char* english) {
        rt::Button* b = FindButton((std::string("ButtonChallengeType_") + english).c_str());
        return b->gameObject()->GetComponent<ButtonChallengeType>()->label->color;
    };
    EXPECT_NE(labelOf("Inverted"), rt::Color::White());
    EXPECT_EQ(labelOf("Normal"), rt::Color::White());

    // Turned either way, no text of the grid runs into another (this bare scene has no menu
    // to fade behind the screen: only the grid's own texts count).
    auto gridOverlaps = [&] {
        // The report lists overlaps as pairs of indices into its texts; only pairs with both texts
        // in the grid are kept.
        const testutil::UiOverlapReport r = testutil::InspectVisibleTexts(world());
        std::string found;
        for (auto [a, b] : r.overlaps)
            if (r.texts[a].path.find("/Grid/") != std::string::npos &&
                r.texts[b].path.find("/Grid/") != std::string::npos)
                found += r.texts[a].path + " / " + r.texts[b].path + "\n";
        return found;
    };
    // Comparing the paths as a string makes a failure name the texts that collide.
    EXPECT_EQ(gridOverlaps(), "");
    ChooseCamera("Flat");
    Step(int(CreateChallengeGrid::kTurnDuration * 60) + 3);
    EXPECT_EQ(gridOverlaps(), "");

    // Going back to the normal kind must undo both the turn and the label's colour.
    ChooseCamera("Normal");
    Step(int(CreateChallengeGrid::kTurnDuration * 60) + 3);
    rt::UiSystem::Get().Layout();
    EXPECT_GT(rect->localToWindow().ApplyVector({0, 1}).y, 0);
    EXPECT_EQ(labelOf("Inverted"), rt::Color::White());
}

// The room between two convex quads, window pixels; negative when they overlap.
float Gap(const std::array<rt::Vec2, 4>& a, const std::array<rt::Vec2, 4>& b) {
    float best = -1e30f;
    for (const auto* poly : {&a, &b})
        for (size_t i = 0; i < 4; ++i) {
            const rt::Vec2 e = (*poly)[(i + 1) % 4] - (*poly)[i];
            const float len = std::sqrt(e.x * e.x + e.y * e.y);
            // Dividing by the edge length makes the normal a unit vector, so the result is in
            // pixels. An edge of zero length would divide by zero.
            const rt::Vec2 n{-e.y / len, e.x / len};
            float a0 = 1e30f, a1 = -1e30f, b0 = 1e30f, b1 = -1e30f;
            for (rt::Vec2 p : a)
                a0 = std::min(a0, n.x * p.x + n.y * p.y), a1 = std::max(a1, n.x * p.x + n.y * p.y);
            for (rt::Vec2 p : b)
                b0 = std::min(b0, n.x * p.x + n.y * p.y), b1 = std::max(b1, n.x * p.x + n.y * p.y);
            // Either quad may come first along the axis, so both orders are tried; the wrong order
            // gives a negative number and loses.
            best = std::max({best, b0 - a1, a0 - b1});
        }
    return best;
}

// Turned askew for the flat kind, each card keeps clear of the cards beside, under and
// diagonally next to it, and still shows the turn; at full size the same turn would overlap.
TEST_F(ChallengeScreenTest, FlatCardsShowTheirTurnAndKeepClearOfTheirNeighbours) {
    Open();
    auto quad = [](ButtonChallenge& c) {
        const auto* r = c.gameObject()->GetComponent<rt::RectTransform>();
        const rt::UiRect l = r->rect();
        const rt::UiAffine m = r->localToWindow();
        // The corners go round the card in order, because Gap takes neighbouring entries as edges.
        return std::array<rt::Vec2, 4>{m.Apply({l.x, l.y}), m.Apply({l.xMax(), l.y}),
                                       m.Apply({l.xMax(), l.yMax()}), m.Apply({l.x, l.yMax()})};
    };
    // The least room between card 6 (second row) and its eight neighbours, in canvas units.
    auto leastRoom = [&] {
        ChooseCamera("Flat");
        Step(int(CreateChallengeGrid::kTurnDuration * 60) + 3);
        rt::UiSystem::Get().Layout();
        // The matrix entry a is the canvas scale times cos 30 times the card's own scale. Dividing
        // the last two out leaves pixels per canvas unit: 0.5 * 0.866 * 0.8 = 0.346 comes back to
        // 0.5.
        const float unit =
            cell(5).gameObject()->GetComponent<rt::RectTransform>()->localToWindow().a /
            std::cos(30 * rt::kDeg2Rad) / cell(5).transform()->localScale().x;
        float least = 1e30f;
        // With four cards a row, cell 5 has 0, 1 and 2 above it, 4 and 6 beside it and 8, 9 and 10
        // below.
        for (int n : {0, 1, 2, 4, 6, 8, 9, 10})
            least = std::min(least, Gap(quad(cell(5)), quad(cell(n))));
        return least / unit;
    };
    EXPECT_GE(leastRoom(), 16) << "canvas units between a flat card and its neighbours";
    const rt::Vec2 up =
        cell(5).gameObject()->GetComponent<rt::RectTransform>()->localToWindow().ApplyVector(
            {0, 1});
    // A card turned 30 degrees has its up at (-0.5, 0.866), and atan2(0.5, 0.866) gives 30 back.
    EXPECT_NEAR(std::atan2(-up.x, up.y) / rt::kDeg2Rad, 30, 0.5f) << "the turn still shows";
    ChooseCamera("Normal");
    Step(int(CreateChallengeGrid::kTurnDuration * 60) + 3);
    EXPECT_FLOAT_EQ(cell(5).transform()->localScale().x, 1) << "upright cards take their size back";

    // The scale is changed while the cards are upright; leastRoom then chooses the flat kind
    // again, which applies it. This proves that the measurement can fail.
    grid().orthoScale = 1;
    EXPECT_LT(leastRoom(), 0) << "the check sees full-size flat cards overlap";
}

TEST_F(ChallengeScreenTest, PopupDescribesTheLevelAndItsButtonLaunchesIt) {
    // The popup puts the level's target in place of the bracketed mark: cell 20 has 50 * (20 / 20
    // + 1) = 100.
    FakeTranslation texts({{"CHALLENGE", "Challenge"}, {"GET_X_POINT", "Score {[XXX]} points"}});
    Open();
    ChooseCamera("Inverted");
    Step(1);
    ButtonOf(&cell(20))->Click();
    // Lets a fade of a tenth of a second end: six frames and three to spare.
    Step(int(0.1f * 60) + 3);
    DescriptionChallenge& d = *screens.description;
    EXPECT_EQ(d.textTitle->text, "Challenge 21");
    EXPECT_EQ(d.textDescription->text, "Score 100 points");
    EXPECT_FLOAT_EQ(d.canvasGroup->alpha, 1);
    EXPECT_TRUE(d.canvasGroup->interactable);

    rt::Button* launch = FindButton("ButtonLaunchChallenge");
    ASSERT_NE(launch, nullptr);
    ASSERT_TRUE(launch->IsInteractable());
    launch->Click();
    Step(int(0.1f * 60) + 3);
    const ChallengeLevel& current = *challenge().currentChallengeLevel();
    EXPECT_FALSE(current.isNull());
    EXPECT_EQ(current.index, 20);
    EXPECT_EQ(current.challengeType, CHALLENGE_TYPE::GET_X_POINT);
    // The launched level keeps the camera kind chosen before the popup was opened.
    EXPECT_EQ(current.challengeCamera, CHALLENGE_CAMERA::CAMERA_INVERT);
    EXPECT_EQ(challenge().Labels().challengeType(), "Score 100 points");  // the rule is armed
    // Launching closes the challenge screen and fades the popup out as well.
    EXPECT_FALSE(challenge().IsOpen());
    EXPECT_FLOAT_EQ(d.canvasGroup->alpha, 0);
}

TEST_F(ChallengeScreenTest, PopupCloseButtonHidesItAndAFadedPopupIgnoresHide) {
    Open();
    ButtonOf(&cell(3))->Click();
    Step(10);
    FindButton("ButtonCloseDescriptionChallenge")->Click();
    // Input is cut off before any frame is stepped, while the fade still has to run, so the popup
    // cannot be used as it disappears.
    EXPECT_FALSE(screens.description->canvasGroup->interactable);  // at once
    Step(10);
    EXPECT_FLOAT_EQ(screens.description->canvasGroup->alpha, 0);
    // With the alpha this low, Hide must start no fade; otherwise ten frames would take it to 0.
    screens.description->canvasGroup->alpha = 0.05f;
    screens.description->Hide();
    Step(10);
    EXPECT_FLOAT_EQ(screens.description->canvasGroup->alpha, 0.05f);
}

TEST_F(ChallengeScreenTest, OpenButtonIsDimmedAndDeadInRaceMode) {
    GlobalVariable::isRaceMode(true);
    LM::onRaceModeClicked->Invoke(true);
    rt::UiSystem::Get().Layout();
    ButtonOpenChallenge& open = *screens.openButton;
    EXPECT_FLOAT_EQ(open.canvasGroup->alpha, ButtonOpenChallenge::kDimmedAlpha);
    EXPECT_FALSE(open.canvasGroup->blocksTouches);
    rt::Button* b = ButtonOf(&open);
    EXPECT_FALSE(b->IsInteractable());
    // Click goes through the same check as a touch, so a button that is not interactable does
    // nothing.
    b->Click();
    Step(2);
    EXPECT_FALSE(challenge().IsOpen());

    // Back in the endless mode without the event: the periodic check catches it.
    GlobalVariable::isRaceMode(false);
    // A full check interval is stepped, so one check falls within it wherever the count stood.
    Step(ButtonOpenChallenge::kCheckEveryFrames);
    rt::UiSystem::Get().Layout();
    EXPECT_FLOAT_EQ(open.canvasGroup->alpha, 1);
    EXPECT_TRUE(b->IsInteractable());
    b->Click();
    Step(2);
    EXPECT_TRUE(challenge().IsOpen());
    FindButton("ButtonCloseChallenge")->Click();
    Step(2);
    EXPECT_FALSE(challenge().IsOpen());
}

TEST_F(ChallengeScreenTest, BackgroundTakesTheLevelColourAndHidesThePictureWhenFlat) {
    CanvasBackground& bg = *screens.background;
    ASSERT_EQ(bg.colors.size(), 5u);
    // Levels count from one and wrap after the five colours: level 6 takes index 0 again, and
    // level 0 wraps back to index 4 instead of going below zero.
    for (auto [level, index] : {std::pair{1, 0}, {2, 1}, {5, 4}, {6, 0}, {0, 4}}) {
        SCOPED_TRACE(level);
        bg.OnEndlessLevelChanged(level);
        const rt::Color want = bg.colors[size_t(index)];
        EXPECT_EQ(bg.currentColor, want);
        EXPECT_EQ(rt::Light::main()->color, want);
        EXPECT_EQ(bg.backgroundImageMaterial->color, want);
        EXPECT_EQ(rt::RenderSettings::fogColor, want);
        EXPECT_EQ(rt::Camera::main()->backgroundColor, want);
    }
    ASSERT_TRUE(bg.backgroundImage);
    // The flat kind appears twice, so the picture must hide again after it has been shown.
    for (auto [camera, shown] : {std::pair{CHALLENGE_CAMERA::CAMERA_ORTHO, false},
                                 {CHALLENGE_CAMERA::CAMERA_INVERT, true},
                                 {CHALLENGE_CAMERA::CAMERA_ORTHO, false},
                                 {CHALLENGE_CAMERA::NORMAL, true}}) {
        LM::onClickedChallengeCameraType->Invoke(camera);
        EXPECT_EQ(bg.backgroundImage->activeSelf(), shown) << int(camera);
    }
    // Without colours the background keeps what it has.
    const rt::Color before = bg.currentColor;
    // With an empty list there is no colour to wrap to, so the call must leave before it picks an
    // index.
    bg.colors.clear();
    bg.OnEndlessLevelChanged(3);
    EXPECT_EQ(bg.currentColor, before);
}

TEST_F(ChallengeScreenTest, GridScrollsToItsLastRow) {
    Open();
    rt::UiSystem& ui = rt::UiSystem::Get();
    ui.Layout();
    auto* view = world().FindObject("CanvasMenu")->FindDeep("ScrollView");
    auto* scroll = view->GetComponent<rt::ScrollView>();
    auto* viewRect = view->GetComponent<rt::RectTransform>();
    auto* last = cell(79).gameObject()->GetComponent<rt::RectTransform>();
    const rt::UiRect v = viewRect->windowRect();
    EXPECT_LT(last->windowRect().y, v.y);  // below the view at first
    // The normalized position is 1 at the top of the list and 0 at its end.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);

    // Flick upwards a few times, starting on a card; the list ends at its last row.
    const rt::Vec2 c = v.center();
    for (int flick = 0; flick < 12; ++flick) {
        // Each flick starts 0.3 of the view height below the centre and moves up by 0.1 six times,
        // ending 0.3 above it.
        ui.OnTouch(0, rt::UiTouchPhase::Began, c.x, c.y - v.h * 0.3f);
        for (int k = 1; k <= 6; ++k) {
            ui.OnTouch(0, rt::UiTouchPhase::Moved, c.x, c.y - v.h * 0.3f + v.h * 0.1f * float(k));
            Step(1);
        }
        ui.OnTouch(0, rt::UiTouchPhase::Ended, c.x, c.y + v.h * 0.3f);
        // Leaves time for the list to glide on before the next touch.
        Step(20);
    }
    // Two more seconds let the list come to rest, so the end position is exact.
    Step(120);
    ui.Layout();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
    const rt::UiRect l = last->windowRect();
    // Half a pixel of slack allows for rounding in the layout.
    EXPECT_GE(l.y, v.y - 0.5f);
    EXPECT_LE(l.yMax(), v.yMax() + 0.5f);
    // A flick is no tap: no popup opened on the way.
    EXPECT_FALSE(screens.description->canvasGroup->interactable);

    // The mouse wheel over the grid brings the first row back, a few rows a turn.
    rt::Input& in = world().Extension<rt::Input>();
    const float topY = float(rt::Screen::height()) - c.y;  // the input counts from the top
    in.PushWheel(c.x, topY, 1);
    Step(1);
    const float afterOne = scroll->verticalNormalizedPosition();
    EXPECT_GT(afterOne, 0.01f);
    // Twenty more turns of three go past the top if nothing stops them; the position must stay at
    // 1.
    for (int i = 0; i < 20; ++i) {
        in.PushWheel(c.x, topY, 3);
        Step(1);
    }
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
}

}  // namespace

namespace {

class GameSceneChallengeTest : public GameTest {};

// In the whole game scene the menu fades its own group when a screen opens; the challenge
// screen keeps its own and takes touches.
TEST_F(GameSceneChallengeTest, TitleButtonOpensTheScreenOverTheFadedMenu) {
    StartToGameScene();
    ASSERT_NE(Challenge::instance, nullptr);
    rt::SceneObject* menu = world().FindObject("CanvasMenu");
    ASSERT_NE(menu, nullptr);
    rt::SceneObject* open = menu->FindDeep("ButtonOpenChallenge");
    ASSERT_NE(open, nullptr);
    EXPECT_NE(menu->FindDeep("CenterButtons")->FindDeep("ButtonOpenChallenge"), nullptr);
    // Two seconds of frames let the title menu settle before the button is clicked.
    for (int i = 0; i < 120; ++i) world().Step(1.0 / 60);
    rt::UiSystem::Get().Layout();
    open->GetComponent<rt::Button>()->Click();
    for (int i = 0; i < 30; ++i) world().Step(1.0 / 60);
    ASSERT_TRUE(Challenge::instance->IsOpen());
    rt::UiSystem::Get().Layout();
    auto* card = menu->FindDeep("ButtonChallenge_1")->GetComponent<rt::RectTransform>();
    // groupAlpha includes the groups above the card, so a value of 1 shows that the menu's fade
    // does not reach it.
    EXPECT_FLOAT_EQ(card->groupAlpha(), 1);
    EXPECT_TRUE(card->groupInteractable());
    const rt::Vec2 c = card->windowRect().center();
    EXPECT_TRUE(rt::UiSystem::Get().HitTest(c.x, c.y));
}

// A run that never opens the screen never makes its 80 cards; the first open makes them
// once, filled in, and later opens keep the same ones.
TEST_F(GameSceneChallengeTest, CardsAreMadeOnTheFirstOpenOnly) {
    StartToGameScene();
    for (int i = 0; i < 60; ++i) world().Step(1.0 / 60);
    rt::SceneObject* menu = world().FindObject("CanvasMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->FindDeep("ButtonChallenge_1"), nullptr);
    auto* open = menu->FindDeep("ButtonOpenChallenge")->GetComponent<rt::Button>();
    auto openAndClose = [&](bool close) {
        open->Click();
        for (int i = 0; i < 30; ++i) world().Step(1.0 / 60);
        ASSERT_TRUE(Challenge::instance->IsOpen());
        if (close) Challenge::instance->DOActivate(false);
        for (int i = 0; i < 30; ++i) world().Step(1.0 / 60);
    };
    openAndClose(true);
    rt::SceneObject* last = menu->FindDeep("ButtonChallenge_80");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(menu->FindDeep("ButtonChallenge_81"), nullptr);
    auto* cell = last->GetComponent<ButtonChallenge>();
    EXPECT_FALSE(cell->textTarget->text.empty()) << "filled in from the levels";
    rt::Ref<ButtonChallenge> kept(cell);
    openAndClose(false);
    EXPECT_EQ(menu->FindDeep("ButtonChallenge_80"), last);
    EXPECT_TRUE(kept);
    EXPECT_EQ(last->parent()->children().size(), size_t(Challenge::kLevelCount));
}

}  // namespace
