#include "scenes/game_scene_pause.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_objects.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"
#include "shell/back_button_router.h"
#include "shell/close_on_back.h"
#include "shell/pause_menu.h"
#include "shell/quit_confirm.h"

namespace L = MenuLayout;
using GameSceneUi::Element;
using GameSceneUi::Label;
using GameSceneUi::Panel;
using GameSceneUi::Term;

namespace {

// Above the continue popup: a pause can only come while nothing else is shown, but the panel
// must never sit under anything.
constexpr int kPauseSortingOrder = L::kContinueSortingOrder + 5;
constexpr rt::Vec2 kCardSize{820, 900};
constexpr rt::Vec2 kButtonSize{620, 150};
constexpr float kButtonFont = 64;
constexpr rt::Color kResume = L::kWatch;
constexpr rt::Color kPlain = rt::Color::Hex(0x4a78e0);
constexpr rt::Color kQuit = rt::Color::Hex(0xe0566a);
constexpr rt::Vec2 kQuitCardSize{820, 560};
constexpr float kResumeHintFont = 80;

// The button component goes on the coloured background, so the pill is the target rather than its
// text. `label` is written only when the caller passes a pointer, for a text that must stay
// reachable later.
rt::Button* CardButton(rt::World& w, const char* name, rt::SceneObject* card, float y,
                       rt::Color color, const std::string& text, rt::Text** label = nullptr) {
    rt::Image* bg = Panel(w, name, card, {0, y}, kButtonSize, color, kButtonSize.y * 0.5f);
    rt::Text* t = Label(w, "Label", bg->gameObject(), {}, {kButtonSize.x - 60, kButtonSize.y - 30},
                        text, kButtonFont, L::kDisplayFont);
    t->outlineWidth = 0;
    if (label) *label = t;
    return bg->gameObject()->AddComponent<rt::Button>();
}

}  // namespace

namespace GameScene {

PauseMenu* BuildPausePanel(rt::World& w) {
    rt::Canvas* canvas = rt::CreateCanvas(w, "CanvasPause", kPauseSortingOrder);
    rt::SceneObject* root = canvas->gameObject();
    auto* group = root->AddComponent<rt::CanvasGroup>();
    rt::Image* backdrop = Panel(w, "Backdrop", root, {}, {0, 0}, L::kBackdrop, 0);
    backdrop->gameObject()->GetComponent<rt::RectTransform>()->Stretch();

    rt::SceneObject* card =
        Panel(w, "Card", root, {0, 0}, kCardSize, L::kCard, L::kCardRadius)->gameObject();
    rt::Text* title = Label(w, "Title", card, {0, 310}, {700, 140}, Term("PAUSED", "Paused"), 96,
                            L::kDisplayFont);
    title->color = L::kCardText;
    title->outlineWidth = 0;

    rt::Text* sound = nullptr;
    rt::Button* resume =
        CardButton(w, "ButtonResume", card, 110, kResume, Term("RESUME", "Resume"));
    rt::Button* soundButton =
        CardButton(w, "ButtonPauseSound", card, -80, kPlain, "Sound: on", &sound);
    rt::Button* quit = CardButton(w, "ButtonQuitToTitle", card, -270, kQuit,
                                  Term("QUIT_TO_TITLE", "Quit to title"));

    auto* menu = root->AddComponent<PauseMenu>();
    menu->canvasGroup = group;
    menu->soundLabel = sound;
    menu->soundOnText = Term("SOUND_ON", "Sound: on");
    menu->soundOffText = Term("SOUND_OFF", "Sound: off");
    menu->soundUnavailableText = Term("SOUND_UNAVAILABLE", "Sound unavailable");
    // Its own canvas: the panel's group is faded out while it shows. Touches go through it
    // to the game, where the first one resumes.
    rt::Canvas* hintCanvas = rt::CreateCanvas(w, "CanvasResumeHint", kPauseSortingOrder);
    auto* hintGroup = hintCanvas->gameObject()->AddComponent<rt::CanvasGroup>();
    hintGroup->interactable = false;
    hintGroup->blocksTouches = false;
    rt::Text* hint =
        Label(w, "TapToResume", hintCanvas->gameObject(), {0, -150}, {900, 160},
              Term("TAP_TO_RESUME", "Tap to resume"), kResumeHintFont, L::kDisplayFont);
    hint->gameObject()->SetActive(false);
    menu->resumeHint = hint->gameObject();
    resume->onClick.AddListener<&PauseMenu::Resume>(menu);
    soundButton->onClick.AddListener<&PauseMenu::ToggleSound>(menu);
    quit->onClick.AddListener<&PauseMenu::QuitToTitle>(menu);
    return menu;
}

void BuildBackRouting(rt::World& w) {
    // Above everything but the pause panel, which cannot show on the title anyway.
    rt::Canvas* canvas = rt::CreateCanvas(w, "CanvasQuitConfirm", kPauseSortingOrder - 1);
    rt::SceneObject* root = canvas->gameObject();
    root->AddComponent<BackButtonRouter>();
    auto* group = root->AddComponent<rt::CanvasGroup>();
    rt::Image* backdrop = Panel(w, "Backdrop", root, {}, {0, 0}, L::kBackdrop, 0);
    backdrop->gameObject()->GetComponent<rt::RectTransform>()->Stretch();

    rt::SceneObject* card =
        Panel(w, "Card", root, {0, 0}, kQuitCardSize, L::kCard, L::kCardRadius)->gameObject();
    rt::Text* title = Label(w, "Title", card, {0, 150}, {720, 140},
                            Term("QUIT_GAME", "Quit the game?"), 84, L::kDisplayFont);
    title->color = L::kCardText;
    title->outlineWidth = 0;
    // The two answers are 170 apart, so 20 remain between the pills. The lower one ends at -275
    // while the card ends at -280, so a taller button or a lower row needs a taller card.
    rt::Button* yes = CardButton(w, "ButtonQuitYes", card, -30, kQuit, Term("YES", "Yes"));
    rt::Button* no = CardButton(w, "ButtonQuitNo", card, -200, kResume, Term("NO", "No"));

    auto* quit = root->AddComponent<QuitConfirm>();
    quit->canvasGroup = group;
    // Hidden only after the group is assigned, since that group is the popup's handle on its own
    // visibility.
    quit->Hide();
    yes->onClick.AddListener<&QuitConfirm::Quit>(quit);
    no->onClick.AddListener<&QuitConfirm::Hide>(quit);
    // Back counts as pressing No, so it closes the question and the game goes on.
    CloseOnBack::Add(no);
}

}  // namespace GameScene
