#include "scenes/race_screens.h"

#include <algorithm>

#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_objects.h"
#include "race/button_switch_mode.h"
#include "race/challenges_locked_hint.h"
#include "race/progression_race.h"
#include "race/race_field.h"
#include "race/race_manager.h"
#include "race/text_race_mode_level_corner.h"
#include "scenes/characters.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"

namespace L = MenuLayout;
using GameSceneUi::Element;
using GameSceneUi::Label;
using GameSceneUi::Panel;
using GameSceneUi::Term;

namespace {
// Canvas units of the 1080x1920 reference, like the rest of the menu. The race labels take
// the level label's row under the title, side by side: the bots' rank labels float over the
// road just below it. The row is no taller than the text, so it stays clear of the title.
constexpr float kModeRowY = L::kLevelPos.y;
constexpr rt::Vec2 kRaceLabelPos{-170, kModeRowY};
constexpr rt::Vec2 kRaceLabelSize{400, 80};
constexpr rt::Vec2 kRacersPos{230, kModeRowY};
constexpr rt::Vec2 kRacersSize{340, 80};
constexpr float kRaceFontSize = 64;
constexpr float kRacersFontSize = 46;
constexpr rt::Vec2 kLabelSize{700, 100};
// Beside the challenges button at the bottom, clear of the road.
constexpr rt::Vec2 kModeButtonPos{262, -835};
constexpr rt::Vec2 kModeButtonSize{480, 130};
constexpr float kModeFontSize = 50;
// The bar runs across the top just under the diamond counter's row (and over the title's
// name), so how far the finish is reads at a glance; the run's label and score come under it.
// It starts clear of the settings gear's circle at the top left.
constexpr rt::Vec2 kBarPos{0, -190};
constexpr rt::Vec2 kBarSize{560, 26};
constexpr float kMarkerSize = 48;
constexpr rt::Vec2 kInGamePos{0, -252};
constexpr rt::Vec2 kInGameSize{600, 70};
constexpr float kInGameFontSize = 44;
// The ball's rank, big, beside the score in the top band: under it, it stood on the road
// among the bots' own rank labels. Who leads is the first thing a race shows.
constexpr rt::Vec2 kRankPos{330, -350};
constexpr rt::Vec2 kRankSize{260, 100};
constexpr float kRankFontSize = 80;
// The race's outcome, large, above the ball at the end: the race's moment, it may pass over
// what the road holds.
constexpr rt::Vec2 kResultPos{0, -580};
constexpr rt::Vec2 kResultSize{960, 150};
constexpr float kResultFontSize = 120;
constexpr rt::Vec2 kCornerSize{300, 80};
constexpr float kCornerFontSize = 44;
// The note takes the best-score line's place (hidden in race mode), clear of the hint.
constexpr rt::Vec2 kNotePos = L::kBestScorePos;
constexpr rt::Vec2 kNoteSize{640, 200};
constexpr rt::Vec2 kNoteInset{40, 25};  // the text's room from the note's edges
constexpr float kNoteFontSize = 52;
constexpr rt::Color kBarTrack = rt::Color::Hex(0xffffff, 0.45f);
constexpr rt::Color kBarFinish = rt::Color::Hex(0xffc93c);

void BuildModeButton(rt::World& w, rt::SceneObject* title, GameScene::RaceScreens& s) {
    rt::RectTransform* r = Element(w, "ButtonSwitchMode", title, kModeButtonPos, kModeButtonSize);
    rt::SceneObject* o = r->gameObject();
    auto* group = o->AddComponent<rt::CanvasGroup>();
    Panel(w, "Background", o, {}, kModeButtonSize, L::kAccent, 60);
    // Both modes on the button, the one that is on at full strength and underlined.
    rt::RectTransform* textBox = Element(w, "Text", o, {}, kModeButtonSize);
    auto half = [&](const char* name, float x, const std::string& label) {
        rt::Text* t = Label(w, name, textBox->gameObject(), {x, 0},
                            {kModeButtonSize.x / 2 - 30, kModeButtonSize.y - 20}, label,
                            kModeFontSize, L::kDisplayFont);
        t->color = L::kCardText;
        t->outlineWidth = 0;
        // One word each: a long translation shrinks instead of breaking between letters.
        t->wrap = false;
        return t;
    };
    rt::Text* levels = half("Levels", -kModeButtonSize.x / 4, Term("MODE_LEVELS", "LEVELS"));
    rt::Text* race = half("Race", kModeButtonSize.x / 4, Term("MODE_RACE", "RACE"));
    // The halves read as one label: both at the size the longer word fits. The rectangles are
    // laid out here, ahead of the interface pass, to be measured.
    auto fitted = [](rt::Text* t) {
        t->gameObject()->GetComponent<rt::RectTransform>()->ForceUpdate();
        return rt::DrawnFontSize(*t);
    };
    const float shared = std::min(fitted(levels), fitted(race));
    levels->fontSize = race->fontSize = shared;

    auto* button = o->AddComponent<rt::Button>();
    auto* mode = o->AddComponent<Tobrelle::Pogward::Race::ButtonSwitchMode>();
    mode->canvasGroup = group;
    mode->textToBounce = textBox->gameObject();
    mode->levelsLabel = levels;
    mode->raceLabel = race;
    button->onClick.AddListener<&Tobrelle::Pogward::Race::ButtonSwitchMode::OnClicked>(mode);
    s.modeButton = mode;
}

rt::RectTransform* BuildBar(rt::World& w, rt::SceneObject* root, GameScene::RaceScreens& s) {
    rt::RectTransform* bar = Element(w, "RaceProgression", root, kBarPos, kBarSize);
    bar->SetAnchor({0.5f, 1});
    Panel(w, "Track", bar->gameObject(), {}, kBarSize, kBarTrack, kBarSize.y / 2);
    Panel(w, "Finish", bar->gameObject(), {kBarSize.x / 2, 0}, {kMarkerSize * 0.5f, kMarkerSize},
          kBarFinish, 6);
    // The marker's anchored x runs from 0 at the bar's left end.
    rt::RectTransform* marker =
        Element(w, "PlayerImage", bar->gameObject(), {}, {kMarkerSize, kMarkerSize});
    marker->SetAnchor({0, 0.5f});
    Panel(w, "Dot", marker->gameObject(), {}, {kMarkerSize, kMarkerSize}, L::kText,
          kMarkerSize / 2);
    auto* p = bar->gameObject()->AddComponent<Tobrelle::Pogward::Race::ProgressionRace>();
    p->playerImage = marker;
    s.progression = p;
    return bar;
}

}  // namespace

namespace GameScene {

RaceScreens BuildRaceScreens(rt::World& w, rt::SceneObject* root, rt::SceneObject* title) {
    RaceScreens s;
    rt::SceneObject* holder = w.CreateObject("RaceManager", root);
    holder->SetActive(false);
    auto* rm = holder->AddComponent<Tobrelle::Pogward::Race::RaceManager>();
    // The mode labels share one holder under the title: the menu's scale-in switches the
    // title's children on, and must not switch on the other mode's label with them.
    rt::RectTransform* labels = Element(w, "ModeLabels", title, {0, 0}, {0, 0});
    labels->Stretch();
    rt::SceneObject* modeLabels = labels->gameObject();
    rm->textNumRace = Label(w, "TextNumRace", modeLabels, kRaceLabelPos, kRaceLabelSize, "RACE 1",
                            kRaceFontSize, L::kDisplayFont);
    rm->textNumRace->color = L::kAccent;
    rm->textNumRace->halign = rt::draw2d::HAlign::Right;
    rm->textNumberOfRacers = Label(w, "TextNumberOfRacers", modeLabels, kRacersPos, kRacersSize,
                                   "3 players", kRacersFontSize, L::kTextFont);
    rm->textNumberOfRacers->halign = rt::draw2d::HAlign::Left;
    // The title's own level label serves as the endless label when there is one.
    rt::SceneObject* level = title->Find("Level");
    if (level) level->SetParent(modeLabels, false);
    rm->textENDLESS = level ? level->GetComponent<rt::Text>() : nullptr;
    if (!rm->textENDLESS) {
        rm->textENDLESS = Label(w, "TextEndless", modeLabels, {0, kModeRowY}, kLabelSize, "LEVEL 1",
                                kRaceFontSize, L::kDisplayFont);
        rm->textENDLESS->color = L::kAccent;
    }
    rt::Text* inGame =
        Label(w, "TextInGame", root, kInGamePos, kInGameSize, "", kInGameFontSize, L::kDisplayFont);
    inGame->gameObject()->GetComponent<rt::RectTransform>()->SetAnchor({0.5f, 1});
    rm->textInGame = inGame;
    rm->raceProgression = BuildBar(w, root, s);
    rm->progressionRace = s.progression;
    for (const std::string& p : Characters::Paths()) rm->allSkins.push_back(p);
    s.raceManager = rm;

    BuildModeButton(w, title, s);

    rt::Text* rank =
        Label(w, "PlayerRank", root, kRankPos, kRankSize, "", kRankFontSize, L::kDisplayFont);
    rank->gameObject()->GetComponent<rt::RectTransform>()->SetAnchor({0.5f, 1});
    rank->gameObject()->SetActive(false);
    rm->textRank = rank;
    s.playerRank = rank;
    RaceField::menuRankLabel = rank;
    rt::Text* result = Label(w, "TextRaceResult", root, kResultPos, kResultSize, "",
                             kResultFontSize, L::kDisplayFont);
    result->color = L::kAccent;
    result->gameObject()->GetComponent<rt::RectTransform>()->SetAnchor({0.5f, 1});
    result->gameObject()->SetActive(false);
    rm->textResult = result;

    rt::RectTransform* corner = Element(w, "TextRaceModeLevelCorner", root, {}, kCornerSize);
    // Top right under the diamond counter: the bottom row holds the title's buttons.
    corner->SetAnchor({1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-L::kMargin, -200});
    auto* c = corner->gameObject()->AddComponent<TextRaceModeLevelCorner>();
    c->textCorner =
        Label(w, "Text", corner->gameObject(), {}, kCornerSize, "", kCornerFontSize, L::kTextFont);
    // The corner keeps its text up to date but stays off screen: the race level already reads
    // under the title and at the top of a run, and a third "RACE n" crowded the title.
    c->textCorner->gameObject()->SetActive(false);
    s.corner = c;
    holder->SetActive(true);
    return s;
}

void BuildChallengesLockedHint(rt::World& w, rt::SceneObject* title) {
    rt::SceneObject* open = title->FindDeep("ButtonOpenChallenge");
    if (!open) return;
    const rt::RectTransform* openRect = open->GetComponent<rt::RectTransform>();
    // One holder always on, on the button's own rectangle and right after it: the title's
    // scale-in switches its children on (and must not switch the catcher on outside race
    // mode), and grows this one with the button, in step and about the same centre.
    const rt::Vec2 at = openRect->anchoredPosition();
    rt::RectTransform* holder = Element(w, "ChallengesLocked", title, at, openRect->sizeDelta());
    holder->gameObject()->SetSiblingIndex(open->GetSiblingIndex() + 1);
    rt::SceneObject* h = holder->gameObject();
    rt::Image* catcher = Panel(w, "ButtonChallengesLocked", h, {}, openRect->sizeDelta(),
                               rt::Color::Hex(0xffffff, 0.0f), 0);
    auto* button = catcher->gameObject()->AddComponent<rt::Button>();

    rt::RectTransform* noteRect = Element(w, "ChallengesLockedNote", h, kNotePos - at, kNoteSize);
    auto* group = noteRect->gameObject()->AddComponent<rt::CanvasGroup>();
    group->blocksTouches = false;
    group->alpha = 0;
    Panel(w, "Background", noteRect->gameObject(), {}, kNoteSize, L::kBackdrop, 40)->raycastTarget =
        false;
    rt::Text* text = Label(w, "Text", noteRect->gameObject(), {}, kNoteSize - kNoteInset * 2, "",
                           kNoteFontSize, L::kDisplayFont);
    noteRect->gameObject()->SetActive(false);

    auto* hint = h->AddComponent<ChallengesLockedHint>();
    hint->catcher = catcher->gameObject();
    hint->note = group;
    hint->noteText = text;
    button->onClick.AddListener<&ChallengesLockedHint::OnPressed>(hint);
}

}  // namespace GameScene
