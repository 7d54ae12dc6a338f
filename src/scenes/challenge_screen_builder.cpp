#include "scenes/challenge_screen_builder.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "challenges/button_challenge.h"
#include "challenges/button_challenge_type.h"
#include "challenges/button_open_challenge.h"
#include "challenges/canvas_background.h"
#include "challenges/challenge.h"
#include "challenges/challenge_buttons.h"
#include "challenges/challenge_panel.h"
#include "challenges/create_challenge_grid.h"
#include "challenges/description_challenge.h"
#include "challenges/keep_upright.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_view.h"
#include "scenes/challenge_layout.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/palettes.h"
#include "scenes/wide_grid_layout.h"
#include "shell/close_on_back.h"
#include "shell/force_widgets.h"

namespace L = ChallengeLayout;
using GameSceneUi::Element;
using GameSceneUi::Icon;
using GameSceneUi::Label;
using GameSceneUi::Panel;
using GameSceneUi::Term;
using GameSceneUi::TopGrid;

namespace {

// Anchors as fractions of the parent, with y growing upward: things hung from the top edge
// therefore take negative y offsets.
constexpr rt::Vec2 kTopCenter{0.5f, 1}, kTopRight{1, 1};

// The picture: a wall far behind the road, facing the camera, under the fog's far end.
constexpr float kPictureDistance = 180;
// Half the side over the distance is 450 / 180 = 2.5, so the wall reaches about 68 degrees to each
// side of the view axis. Moving it farther away without enlarging it narrows that cover.
constexpr float kPictureSize = 900;

// Makes an existing image pressable: it must take raycasts to be hit, and it doubles as the
// button's target graphic. Each call adds a new Button component, so call it once per image.
rt::Button* MakeButton(rt::Image* graphic) {
    graphic->raycastTarget = true;
    auto* b = graphic->gameObject()->AddComponent<rt::Button>();
    b->targetGraphic = graphic;
    return b;
}

rt::Image* Glyph(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos, float size,
                 uint32_t glyph, rt::Color color) {
    return Icon(w, name, parent, pos, size, glyph, color);
}

// An icon crossed by the "forbidden" ring, for the rules that ask to avoid something.
rt::SceneObject* Forbidden(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos,
                           float size, uint32_t glyph, rt::Color color) {
    // The icon is drawn at 0.8 of the size to leave room for the badge. For a size of 56 the icon
    // is 44.8, and the badge is about 34.7, set 21.3 right and 17.9 down from its centre. The
    // badge is the icon's child, so showing, hiding or turning the returned object takes both
    // along.
    rt::Image* base = Glyph(w, name, parent, pos, size * 0.8f, glyph, color);
    // A small "forbidden" badge on the lower right, clear of the icon's own shape.
    rt::Image* badge = Glyph(w, "Ban", base->gameObject(), {size * 0.38f, -size * 0.32f},
                             size * 0.62f, L::kIconBan, L::kBan);
    badge->color = L::kBan;
    return base->gameObject();
}

// One object for each rule a card can show; the card receives them as separate fields.
struct RuleIcons {
    rt::SceneObject *points, *dontMissDiamond, *dontTouchDiamond, *dontMissPerfect,
        *dontTouchPerfect;
};

// Puts all five icons on the same spot, so they would overlap if more than one were shown. The two
// "don't touch" rules reuse the glyph and colour of their "don't miss" partners and differ by the
// badge.
RuleIcons BuildRuleIcons(rt::World& w, rt::SceneObject* parent, rt::Vec2 pos, float size) {
    RuleIcons r{};
    r.points = Glyph(w, "Challenge_Type_GetXPoint", parent, pos, size, L::kIconPoints, L::kPoints)
                   ->gameObject();
    r.dontMissDiamond =
        Glyph(w, "Challenge_Type_DontMissDiamond", parent, pos, size, L::kIconDiamond, L::kDiamond)
            ->gameObject();
    r.dontTouchDiamond = Forbidden(w, "Challenge_Type_DontTouchDiamond", parent, pos, size,
                                   L::kIconDiamond, L::kDiamond);
    r.dontMissPerfect =
        Glyph(w, "Challenge_Type_DontMissPerfect", parent, pos, size, L::kIconPerfect, L::kPerfect)
            ->gameObject();
    r.dontTouchPerfect = Forbidden(w, "Challenge_Type_DontTouchPerfect", parent, pos, size,
                                   L::kIconPerfect, L::kPerfect);
    return r;
}

// BuildGameIcons fills this by position, so the order of these fields matters.
struct GameIcons {
    rt::SceneObject *classic, *crazy, *fast, *slow;
};

GameIcons BuildGameIcons(rt::World& w, rt::SceneObject* parent, rt::Vec2 pos, float size) {
    auto icon = [&](const char* name, uint32_t glyph) {
        return Glyph(w, name, parent, pos, size, glyph, L::kGameIcon)->gameObject();
    };
    // Braces assign in declaration order: classic, crazy, fast, slow. The four fields share one
    // type, so a swapped pair would compile and show the wrong icon.
    return {icon("Game_Type_Classic", L::kIconClassic),
            icon("Game_Type_CrazyPlatform", L::kIconCrazy),
            icon("Game_Type_CrazyFast", L::kIconFast), icon("Game_Type_CrazySlow", L::kIconSlow)};
}

// One card of the grid. Its first child's first child is the number label, as the grid
// button expects. Texts and icons sit on one face that stays level when the grid turns the
// card for a camera kind: the card and each icon (in place) show the turn, the texts stay
// readable.
void BuildGridButton(rt::World& w, rt::SceneObject* grid, int i) {
    rt::Image* card = Panel(w, ("ButtonChallenge_" + std::to_string(i + 1)).c_str(), grid, {},
                            L::kCellSize, L::kCell, L::kCellRadius);
    rt::SceneObject* o = card->gameObject();
    MakeButton(card);
    auto* bc = o->AddComponent<ButtonChallenge>();
    bc->solvedColor = L::kSolved;
    bc->unsolvedColor = L::kText;

    rt::RectTransform* texts = Element(w, "Face", o, {}, L::kCellSize);
    auto* upright = texts->gameObject()->AddComponent<KeepUpright>();
    rt::SceneObject* t = texts->gameObject();
    Label(w, "Number", t, L::kNumberPos, L::kNumberSize, std::to_string(i + 1), L::kNumberFontSize,
          L::kDisplayFont);

    Panel(w, "TargetBack", t, L::kTargetPos, L::kTargetSize, L::kCellTarget, L::kTargetSize.y / 2)
        ->raycastTarget = false;
    bc->textTarget = Label(w, "Target", t, L::kTargetPos, L::kTargetTextSize, "",
                           L::kTargetFontSize, L::kDisplayFont);
    bc->textTarget->color = L::kAccent;
    bc->textUnit =
        Label(w, "Unit", t, L::kUnitPos, L::kUnitSize, "", L::kUnitFontSize, L::kDisplayFont);
    bc->textUnit->color = L::kGameIcon;
    bc->textUnit->outlineWidth = 0;
    bc->textUnit->wrap = false;
    bc->pointsUnit = Term("CHALLENGE_UNIT_POINTS", "points");
    bc->bouncesUnit = Term("CHALLENGE_UNIT_BOUNCES", "bounces");

    RuleIcons rule = BuildRuleIcons(w, t, L::kRuleIconPos, L::kCellIconSize);
    bc->Challenge_Type_GetXPoint = rule.points;
    bc->Challenge_Type_DontMissDiamond = rule.dontMissDiamond;
    bc->Challenge_Type_DontTouchDiamond = rule.dontTouchDiamond;
    bc->Challenge_Type_DontMissPerfect = rule.dontMissPerfect;
    bc->Challenge_Type_DontTouchPerfect = rule.dontTouchPerfect;
    GameIcons game = BuildGameIcons(w, t, L::kGameIconPos, L::kCellIconSize);
    bc->Game_Type_Classic = game.classic;
    bc->Game_Type_CrazyPlatform = game.crazy;
    bc->Game_Type_CrazyFast = game.fast;
    bc->Game_Type_CrazySlow = game.slow;
    for (rt::SceneObject* icon :
         {rule.points, rule.dontMissDiamond, rule.dontTouchDiamond, rule.dontMissPerfect,
          rule.dontTouchPerfect, game.classic, game.crazy, game.fast, game.slow})
        upright->icons.emplace_back(icon);

    rt::Image* frame = Panel(w, "SolvedFrame", o, {}, L::kCellSize, L::kSolved, L::kCellRadius);
    frame->stroke = L::kSolvedFrameStroke;
    frame->raycastTarget = false;
    frame->SetEnabled(false);
    bc->solvedFrame = frame;
}

CreateChallengeGrid* BuildGrid(rt::World& w, rt::SceneObject* container) {
    rt::RectTransform* view = Element(w, "ScrollView", container, {}, {});
    view->Stretch(L::kSideMargin, L::kSideMargin, L::kGridBottom, L::kGridTop);
    // Clear but hit: drags between the cards scroll too.
    auto* viewImage = view->gameObject()->AddComponent<rt::Image>();
    viewImage->color = rt::Color::Hex(0x000000, 0);
    view->gameObject()->AddComponent<rt::Mask>()->showMaskGraphic = false;
    view->gameObject()->AddComponent<ActivateMask>();
    auto* scroll = view->gameObject()->AddComponent<rt::ScrollView>();
    scroll->horizontal = false;

    rt::RectTransform* content = TopGrid(w, "Grid", view->gameObject(), L::kCellSize,
                                         L::kCellSpacing, L::kColumns, L::kGridPadding);
    scroll->content = content;
    scroll->viewport = view;

    auto* grid = content->gameObject()->AddComponent<CreateChallengeGrid>();
    grid->orthoScale = L::kFlatCardScale;
    return grid;
}

void BuildHeader(rt::World& w, rt::SceneObject* container) {
    rt::Text* title =
        Label(w, "Title", container, {0, -L::kHeaderHeight / 2}, {700, L::kHeaderHeight},
              Term("CHALLENGES", "Challenges"), L::kTitleFontSize, L::kDisplayFont);
    title->gameObject()->GetComponent<rt::RectTransform>()->SetAnchor(kTopCenter);

    // The centre lies 40 + 65 = 105 units in from the right edge and 100 below the top, so the 130
    // wide button keeps the 40 unit side margin and sits midway down the header.
    rt::Image* close = Panel(w, "ButtonCloseChallenge", container,
                             {-L::kSideMargin - L::kCloseSize / 2, -L::kHeaderHeight / 2},
                             {L::kCloseSize, L::kCloseSize}, L::kChip, L::kCloseSize / 2);
    close->gameObject()->GetComponent<rt::RectTransform>()->SetAnchor(kTopRight);
    CloseOnBack::Add(MakeButton(close));
    close->gameObject()->AddComponent<ButtonCloseChallenge>();
    Glyph(w, "Icon", close->gameObject(), {}, L::kCloseIconSize, L::kIconClose, L::kText);
}

void BuildCameraButtons(rt::World& w, rt::SceneObject* container) {
    struct Kind {
        CHALLENGE_CAMERA camera;
        const char* term;
        const char* english;
        uint32_t icon;
    };
    // The order here is the order from left to right. The English word also becomes part of the
    // object's name, so rewording it renames the object.
    const Kind kinds[] = {
        {CHALLENGE_CAMERA::NORMAL, "CAMERA_NORMAL", "Normal", L::kIconCameraNormal},
        {CHALLENGE_CAMERA::CAMERA_INVERT, "CAMERA_INVERT", "Inverted", L::kIconCameraInvert},
        {CHALLENGE_CAMERA::CAMERA_ORTHO, "CAMERA_ORTHO", "Flat", L::kIconCameraOrtho},
    };
    const float rowWidth = 1080 - 2 * L::kSideMargin;
    // Three chips and two gaps fill the row: (1000 - 48) / 3 is about 317.3 each.
    const float width = (rowWidth - 2 * L::kCameraSpacing) / 3;
    const float h = L::kCameraRowHeight;
    for (int i = 0; i < 3; ++i) {
        const Kind& k = kinds[i];
        // Centres measured from the middle of the screen: about -341.3, 0 and 341.3. The row spans
        // 210 to 330 below the top, which leaves 30 units before the grid at 360.
        const float x = -rowWidth / 2 + width / 2 + float(i) * (width + L::kCameraSpacing);
        rt::Image* chip =
            Panel(w, (std::string("ButtonChallengeType_") + k.english).c_str(), container,
                  {x, -L::kCameraRowTop - h / 2}, {width, h}, L::kChip, h / 2);
        chip->gameObject()->GetComponent<rt::RectTransform>()->SetAnchor(kTopCenter);
        MakeButton(chip);
        auto* b = chip->gameObject()->AddComponent<ButtonChallengeType>();
        b->challengeCamera = k.camera;
        b->chosenColor = L::kSolved;
        b->otherColor = L::kText;
        // Offsets follow the chip's size. The icon's centre falls near -92.7 and its right edge
        // near -68.7, while the label runs from about -50.7 to 122.7, so the two stay apart inside
        // the rounded ends.
        Glyph(w, "Icon", chip->gameObject(), {-width / 2 + h * 0.55f, 0}, L::kCameraIconSize,
              k.icon, L::kText);
        rt::Text* label =
            Label(w, "Label", chip->gameObject(), {h * 0.3f, 0}, {width - h * 1.2f, h * 0.8f},
                  Term(k.term, k.english), L::kCameraFontSize, L::kDisplayFont);
        label->outlineWidth = 0;
        label->wrap = false;
        b->label = label;
        // Done last, once the label and both colours are set. Every chip is told NORMAL, whatever
        // its own kind, so all three start from the same choice.
        b->OnCameraChosen(CHALLENGE_CAMERA::NORMAL);
    }
}

// Builds the popup on a full-screen root whose canvas group covers both the dim layer and the
// card, so one opacity fades them together. The texts start empty; the returned component holds
// them to be filled for the chosen challenge.
DescriptionChallenge* BuildPopup(rt::World& w, rt::SceneObject* container) {
    rt::RectTransform* root = Element(w, "DescriptionChallenge", container, {}, {});
    root->Stretch();
    rt::SceneObject* o = root->gameObject();
    auto* group = o->AddComponent<rt::CanvasGroup>();
    // The dimmed screen takes the touches around the card, so a stray tap launches nothing.
    Panel(w, "Dim", o, {}, {}, L::kPopupDim, 0)
        ->gameObject()
        ->GetComponent<rt::RectTransform>()
        ->Stretch();

    rt::Image* card = Panel(w, "Card", o, {}, L::kPopupSize, L::kCard, L::kPopupRadius);
    rt::SceneObject* c = card->gameObject();
    auto* d = o->AddComponent<DescriptionChallenge>();
    d->canvasGroup = group;
    d->fadeTime = L::kPopupFadeTime;
    // Comes after canvasGroup is assigned, so the component already has its group when told to
    // hide.
    d->ForceHide();

    d->textTitle = Label(w, "Title", c, L::kPopupTitlePos, L::kPopupTitleSize, "",
                         L::kPopupTitleFontSize, L::kDisplayFont);
    d->textTitle->color = L::kCardText;
    d->textTitle->outlineWidth = 0;
    d->textDescription = Label(w, "Description", c, L::kPopupTextPos, L::kPopupTextSize, "",
                               L::kPopupTextFontSize, L::kDisplayFont);
    d->textDescription->color = L::kCardText;
    d->textDescription->outlineWidth = 0;
    d->textDetail = Label(w, "Detail", c, L::kPopupDetailPos, L::kPopupDetailSize, "",
                          L::kPopupDetailFontSize, L::kTextFont);
    d->textDetail->color = L::kCardMuted;
    d->textDetail->outlineWidth = 0;

    rt::Image* launch = Panel(w, "ButtonLaunchChallenge", c, L::kLaunchPos, L::kLaunchSize,
                              L::kLaunch, L::kLaunchSize.y / 2);
    MakeButton(launch);
    // The button gets the popup directly, so it needs no search to learn which challenge is being
    // described.
    launch->gameObject()->AddComponent<ButtonLaunchChallenge>()->description = d;
    // The icon is centred at -260 + 90 = -170 and ends at -142; the 320 wide label centred at 30
    // begins at -130. Enlarging the icon by much would run it into the label.
    Glyph(w, "Icon", launch->gameObject(), {-L::kLaunchSize.x / 2 + 90, 0}, L::kLaunchIconSize,
          L::kIconPlay, L::kText);
    Label(w, "Label", launch->gameObject(), {30, 0}, {L::kLaunchSize.x - 200, 110},
          Term("PLAY", "Play"), L::kLaunchFontSize, L::kDisplayFont);

    // The card's corner lies at (440, 340) from its centre, and this button reaches (445, 345), so
    // it pokes out by 5 units on both sides of the corner.
    rt::Image* close = Panel(w, "ButtonCloseDescriptionChallenge", c, L::kPopupClosePos,
                             {L::kCloseSize, L::kCloseSize}, L::kCardMuted, L::kCloseSize / 2);
    CloseOnBack::Add(MakeButton(close));
    close->gameObject()->AddComponent<ButtonCloseDescriptionChallenge>();
    Glyph(w, "Icon", close->gameObject(), {}, L::kCloseIconSize, L::kIconClose, L::kText);
    return d;
}

// Builds the pill that opens the screen. Its label is 480 - 190 = 290 wide around x = 40, so it
// begins at -105, clear of the icon, which ends at -128.
ButtonOpenChallenge* BuildOpenButton(rt::World& w, rt::SceneObject* parent) {
    rt::Image* pill = Panel(w, "ButtonOpenChallenge", parent, L::kOpenPos, L::kOpenSize,
                            L::kOpenButton, L::kOpenRadius);
    rt::SceneObject* o = pill->gameObject();
    MakeButton(pill);
    auto* b = o->AddComponent<ButtonOpenChallenge>();
    b->canvasGroup = o->AddComponent<rt::CanvasGroup>();
    Glyph(w, "Icon", o, {-L::kOpenSize.x / 2 + 80, 0}, L::kOpenIconSize, L::kIconOpen, L::kText);
    Label(w, "Label", o, {40, 0}, {L::kOpenSize.x - 190, L::kOpenSize.y * 0.8f},
          Term("CHALLENGES", "Challenges"), L::kOpenFontSize, L::kDisplayFont);
    return b;
}

// A soft vertical gradient, deeper at the top, tinted by the background colour: one grey
// level per row of 32, read between rows as a filtered 1x32 texture would be.
float SkyShade(float v) {
    constexpr int kRows = 32;
    auto row = [](int y) {
        const float t = float(y) / float(kRows - 1);  // 0 top, 1 bottom
        return float(uint8_t((0.78f + 0.22f * std::min(1.0f, t * 2)) * 255)) / 255.0f;
    };
    const float at = std::clamp(v * kRows - 0.5f, 0.0f, float(kRows - 1));
    const int y = std::min(int(at), kRows - 2);
    return row(y) + (row(y + 1) - row(y)) * (at - float(y));
}

// The gradient in vertex colours, a strip per row: the picture fills most of the screen, and
// a texture read per pixel cost more than the rest of the frame on a software rasteriser.
// Laid like the flat quad (uv.y 1 at -z, 0 at +z) with a vertex row on every row's centre.
rt::MeshPtr SkyQuad(float size) {
    constexpr int kRows = 32;
    auto m = std::make_shared<rt::Mesh>();
    const rt::Vec3 n{0, 1, 0};
    auto addRow = [&](float v) {
        const float shade = SkyShade(v);
        const rt::Color c{shade, shade, shade, 1};
        const float z = size * 0.5f - v * size;
        m->vertices.push_back({{-size * 0.5f, 0, z}, n, {0, v}, c});
        m->vertices.push_back({{size * 0.5f, 0, z}, n, {1, v}, c});
    };
    addRow(0);
    for (int y = 0; y < kRows; ++y) addRow((float(y) + 0.5f) / float(kRows));
    addRow(1);
    for (uint16_t r = 0; r + 1 < uint16_t(m->vertices.size() / 2); ++r) {
        const uint16_t lo = uint16_t(2 * r), hi = uint16_t(2 * r + 2);
        // Wound as the flat quad: seen from +y.
        m->indices.insert(m->indices.end(), {hi, lo, uint16_t(lo + 1)});
        m->indices.insert(m->indices.end(), {hi, uint16_t(lo + 1), uint16_t(hi + 1)});
    }
    m->name = "SkyQuad";
    m->MarkChanged();
    return m;
}

// The camera of the menu's own scene. Objects wake at the end of the build, so it is looked
// up rather than asked for as the main camera; the scene being left may still hold one.
rt::Camera* SceneCamera(rt::World& w, rt::SceneObject* sameSceneAs) {
    // Takes the first match in root order, inactive objects included, and skips templates and
    // roots of other scenes. With no match it returns null, which BuildBackground accepts.
    for (rt::SceneObject* root : w.roots())
        if (!root->isTemplate() && root->sceneIndex() == sameSceneAs->sceneIndex())
            if (auto* cam = root->GetComponentInChildren<rt::Camera>(true)) return cam;
    return nullptr;
}

CanvasBackground* BuildBackground(rt::World& w, rt::SceneObject* menuCanvas) {
    auto* bg = menuCanvas->AddComponent<CanvasBackground>();
    // Background colours by endless level.
    bg->colors = Palettes::Sky();
    auto material = rt::Material::Make(bg->colors.front(), /*lit=*/false);
    material->fog = false;
    material->renderQueue = -100;
    bg->backgroundImageMaterial = material;
    rt::SceneObject* picture = w.CreateObject("BackgroundImage");
    if (rt::Camera* cam = SceneCamera(w, menuCanvas)) {
        picture->SetParent(cam->gameObject(), false);
        bg->skyCamera = cam;
    }
    picture->transform().SetLocalPosition({0, 0, kPictureDistance});
    picture->transform().SetLocalEulerAngles({-90, 0, 0});
    picture->AddComponent<rt::MeshRenderer>(SkyQuad(kPictureSize), material);
    bg->backgroundImage = picture;
    return bg;
}

}  // namespace

namespace GameScene {

ChallengeScreens BuildChallengeScreens(rt::World& w, rt::SceneObject* menuCanvas,
                                       rt::SceneObject* titleParent) {
    ChallengeScreens s;
    s.challenge = menuCanvas->AddComponent<Challenge>();

    rt::RectTransform* screen = Element(w, "CanvasChallenge", menuCanvas, {}, {});
    screen->Stretch();
    auto* canvas = screen->gameObject()->AddComponent<rt::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = L::kSortingOrder;
    auto* group = screen->gameObject()->AddComponent<rt::CanvasGroup>();
    // The menu fades its own group when a screen opens; this one keeps its own state.
    group->ignoreParentGroups = true;
    s.challenge->canvasGroup = group;

    rt::RectTransform* container = Element(w, "Container", screen->gameObject(), {}, {});
    container->Stretch();
    s.challenge->container = container->gameObject();
    rt::Image* back = Panel(w, "Background", container->gameObject(), {}, {}, L::kScreen, 0);
    back->gameObject()->GetComponent<rt::RectTransform>()->Stretch();

    BuildHeader(w, container->gameObject());
    BuildCameraButtons(w, container->gameObject());
    s.grid = BuildGrid(w, container->gameObject());
    s.description = BuildPopup(w, container->gameObject());

    // On a wide window: eight columns, two of the four-game rows side by side.
    auto* wide = screen->gameObject()->AddComponent<WideGridLayout>();
    wide->canvas = screen;
    wide->view = container->gameObject()->Find("ScrollView")->GetComponent<rt::RectTransform>();
    wide->grids = {s.grid->gameObject()->GetComponent<rt::GridLayoutGroup>()};
    wide->edges = {
        container->gameObject()->Find("ButtonCloseChallenge")->GetComponent<rt::RectTransform>()};
    wide->mostColumns = 2 * L::kColumns;
    wide->columnStep = L::kColumns;
    wide->sideMargin = L::kSideMargin;

    auto* panel = screen->gameObject()->AddComponent<ChallengePanel>();
    panel->description = s.description;
    panel->grid = s.grid;
    panel->buildCards = [&w, ref = rt::Ref<CreateChallengeGrid>(s.grid)] {
        CreateChallengeGrid* grid = ref.get();
        if (!grid) return;
        w.BeginBuild();
        for (int i = 0; i < Challenge::kLevelCount; ++i) BuildGridButton(w, grid->gameObject(), i);
        w.EndBuild();
    };
    s.challenge->screen = panel;
    // Closed until opened: its buttons wake, and the camera buttons press themselves, only
    // once the player opens the screen, not during the run's start-up.
    container->gameObject()->SetActive(false);

    if (titleParent) s.openButton = BuildOpenButton(w, titleParent);
    s.background = BuildBackground(w, menuCanvas);
    return s;
}

}  // namespace GameScene
