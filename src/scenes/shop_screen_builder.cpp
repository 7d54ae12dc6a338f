#include "scenes/shop_screen_builder.h"

#include <string>

#include "economy/badge_icon.h"
#include "economy/button_select_shop.h"
#include "economy/button_shop.h"
#include "economy/description_store.h"
#include "economy/diamond_total_shop.h"
#include "economy/fill_image_shop.h"
#include "economy/force_position_button_select_shop.h"
#include "economy/how_to_unlock_item.h"
#include "economy/place_holder.h"
#include "economy/price_shop.h"
#include "economy/store_manager.h"
#include "economy/unlockable_always.h"
#include "economy/unlockable_with_coins.h"
#include "economy/unlockable_with_level.h"
#include "economy/unlockable_with_number_of_day.h"
#include "economy/unlockable_with_number_of_shoots.h"
#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/model_preview.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_objects.h"
#include "race/bot_skin.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/shop_catalogue.h"
#include "scenes/shop_layout.h"
#include "scenes/templates/platform_skins.h"
#include "scenes/wide_grid_layout.h"
#include "shell/canvas_menu_manager.h"
#include "shell/close_on_back.h"
#include "shell/tb_localization_manager.h"

namespace L = ShopLayout;
namespace C = ShopCatalogue;
using GameSceneUi::Element;
using GameSceneUi::Icon;
using GameSceneUi::Label;
using GameSceneUi::Panel;
using GameSceneUi::Term;
using GameSceneUi::TopGrid;
using namespace Tobrelle::Shop;

namespace {

// Anchors as fractions of the parent, with y = 1 at the top, so offsets from them go down with a
// negative y.
constexpr rt::Vec2 kTopCenter{0.5f, 1}, kTopRight{1, 1}, kTopLeft{0, 1};

// Turns touches on for the graphic, which is also the button's target. Decorations laid over a
// button have theirs turned off so that the tap gets through to it.
rt::Button* MakeButton(rt::Image* graphic) {
    graphic->raycastTarget = true;
    auto* b = graphic->gameObject()->AddComponent<rt::Button>();
    b->targetGraphic = graphic;
    return b;
}

rt::RectTransform* RectOf(rt::Component* c) {
    return c->gameObject()->GetComponent<rt::RectTransform>();
}

// Puts the component matching the item's condition on the card and gives it the target. A new
// Unlock value needs its own case here, since u starts null and is written to after the switch.
Unlockable* AddCondition(rt::SceneObject* o, const C::Item& item) {
    Unlockable* u = nullptr;
    switch (item.unlock) {
        case C::Unlock::Always:
            u = o->AddComponent<UnlockableAlways>();
            break;
        case C::Unlock::Diamonds:
            u = o->AddComponent<UnlockableWithCoins>();
            break;
        case C::Unlock::BestScore:
            u = o->AddComponent<UnlockableWithLevel>();
            break;
        case C::Unlock::Days:
            u = o->AddComponent<UnlockableWithNumberOfDay>();
            break;
        case C::Unlock::Games:
            u = o->AddComponent<UnlockableWithNumberOfShoots>();
            break;
    }
    u->target = item.target;
    return u;
}

// The short line on a locked item's veil; diamond items show their price tag instead.
std::string Hint(const C::Item& item) {
    const std::string n = std::to_string(item.target);
    switch (item.unlock) {
        case C::Unlock::BestScore:
            return n + " " +
                   TBLocalizationManager::TranslateCount("SHOP_POINTS", "pts", item.target);
        case C::Unlock::Days:
            return n + " " +
                   (item.target == 1
                        ? Term("SHOP_DAY", "day")
                        : TBLocalizationManager::TranslateCount("SHOP_DAYS", "days", item.target));
        case C::Unlock::Games:
            return n + " " +
                   TBLocalizationManager::TranslateCount("SHOP_GAMES", "games", item.target);
        default:
            return "";
    }
}

// Builds one card. Later children are drawn over earlier ones, so the veil covers the plate and
// the model, while the check, the "new" mark and the price tag stay readable above it.
void BuildItem(rt::World& w, rt::SceneObject* page, const C::Item& item, rt::SceneObject* model,
               float modelRadius, uint32_t icon, float pitch) {
    rt::Image* card = Panel(w, item.name, page, {}, L::kCellSize, L::kCard, L::kCellRadius);
    rt::SceneObject* o = card->gameObject();
    MakeButton(card);
    o->AddComponent<rt::CanvasGroup>();

    Panel(w, "Plate", o, L::kPlatePos, {L::kPlateSize, L::kPlateSize}, L::kPlate, L::kPlateSize / 2)
        ->raycastTarget = false;
    // The flat icon: only the popup shows it (the card shows the turning model).
    rt::Image* knife =
        Icon(w, "The knife", o, L::kPlatePos, L::kPlateSize * 0.6f, icon, MenuLayout::kText);
    // Disables only the image component; the object stays active and keeps its glyph.
    knife->SetEnabled(false);
    // At 200 units on a plate of 176, the preview reaches 12 units past the plate on each side, so
    // a model may overhang it.
    rt::RectTransform* pr =
        Element(w, "Preview", o, L::kPlatePos, {L::kPreviewSize, L::kPreviewSize});
    auto* img = pr->gameObject()->AddComponent<rt::Image>();
    img->raycastTarget = false;
    auto* preview = pr->gameObject()->AddComponent<rt::ModelPreview>();
    preview->model = model;
    preview->modelRadius = modelRadius;
    preview->pitch = pitch;
    preview->resolution = int(L::kPreviewResolution);

    // The veil: dark, with a lock and how to open the item.
    rt::Image* veil = Panel(w, "canvasHideButton", o, {}, L::kCellSize, L::kVeil, L::kCellRadius);
    veil->raycastTarget = false;
    auto* veilGroup = veil->gameObject()->AddComponent<rt::CanvasGroup>();
    // Together with the veil's own raycastTarget this lets a tap on a locked item reach the card's
    // button beneath.
    veilGroup->blocksTouches = false;
    Icon(w, "Lock", veil->gameObject(), L::kLockPos, L::kLockSize, L::kIconLock, MenuLayout::kText);
    const std::string hint = Hint(item);
    // Only score, day and game goals get a HowToUnlockItem, so code that looks for one on a card
    // must expect none on the others.
    if (!hint.empty()) {
        auto* how = veil->gameObject()->AddComponent<HowToUnlockItem>();
        how->text = Label(w, "HowToUnlock", veil->gameObject(), L::kHintPos, L::kHintSize, hint,
                          L::kHintFontSize, MenuLayout::kDisplayFont);
    }

    // The centre works out at {78, 123} on a 232 x 322 card; with a radius of 30 the disc stays 8
    // units inside the top and right edges.
    rt::Image* check = Panel(w, "Checked", o, L::kCheckPos, {L::kCheckSize, L::kCheckSize},
                             L::kCheck, L::kCheckSize / 2);
    check->raycastTarget = false;
    Icon(w, "Icon", check->gameObject(), {}, L::kCheckSize * 0.55f, L::kIconCheck,
         MenuLayout::kText);
    // The builder reads no saved progress, so the check, the "new" mark and the price tag all
    // start switched off.
    check->gameObject()->SetActive(false);

    // Centred at x = -116 + 54 = -62 and 104 wide, so its box begins 2 units inside the card's
    // left edge.
    rt::Text* fresh = Label(w, "Text New", o, L::kNewPos, {104, 50}, Term("NEW", "new"),
                            L::kNewFontSize, MenuLayout::kDisplayFont);
    fresh->color = L::kNew;
    fresh->outlineColor = rt::Color::White();
    fresh->gameObject()->SetActive(false);

    // Made for every item, whatever its condition. The label is simply the target, so on "04 -
    // Visor" it holds 50, a score and not a price: the tag makes sense on diamond items only.
    rt::Image* tag =
        Panel(w, "PriceShop", o, L::kPricePos, L::kPriceSize, L::kPrice, L::kPriceSize.y / 2);
    tag->raycastTarget = false;
    auto* price = tag->gameObject()->AddComponent<PriceShop>();
    Icon(w, "Diamond", tag->gameObject(), {-L::kPriceSize.x / 2 + 36, 0}, 40, L::kIconDiamond,
         MenuLayout::kDiamond);
    price->textPrice =
        Label(w, "TextPrice", tag->gameObject(), {20, 0}, {136, 58}, std::to_string(item.target),
              L::kPriceFontSize, MenuLayout::kDisplayFont);
    tag->gameObject()->SetActive(false);

    AddCondition(o, item);
}

// The PlaceHolder goes on the grid object itself, so a page's object is at once the parent of its
// cards, the scroll view's content and the holder of the GridLayoutGroup that BuildShop fetches.
PlaceHolder* BuildPage(rt::World& w, rt::SceneObject* view, const char* name) {
    rt::RectTransform* content =
        TopGrid(w, name, view, L::kCellSize, L::kCellSpacing, L::kColumns, 20);
    return content->gameObject()->AddComponent<PlaceHolder>();
}

FillImageShop* BuildGauge(rt::World& w, rt::SceneObject* parent, rt::Vec2 pos, rt::Vec2 size,
                          float fontSize) {
    rt::RectTransform* g = Element(w, "FillImageShop", parent, pos, size);
    auto* fill = g->gameObject()->AddComponent<FillImageShop>();
    Panel(w, "Track", g->gameObject(), {}, size, MenuLayout::kGaugeTrack, size.y / 2)
        ->raycastTarget = false;
    // The bar grows from the left edge of the track.
    rt::Image* bar =
        Panel(w, "Bar", g->gameObject(), {-size.x / 2, 0}, size, MenuLayout::kGauge, size.y / 2);
    bar->raycastTarget = false;
    RectOf(bar)->SetPivot({0, 0.5f});
    fill->ImageToScale = RectOf(bar);
    // Inside the track, with room from its ends.
    fill->textRatio = Label(w, "TextRatio", g->gameObject(), {0, 0}, {size.x - fontSize, size.y},
                            "0 / 0", fontSize, MenuLayout::kDisplayFont);
    // Dark on the light track: the menu's white outlined text washed out on it.
    fill->textRatio->color = MenuLayout::kCardText;
    fill->textRatio->outlineWidth = 0;
    return fill;
}

ButtonSelectShop* BuildTab(rt::World& w, rt::SceneObject* parent, const char* name, float x,
                           const std::string& label, int page) {
    // The holder carries the anchor and the offset from the top, so the button inside rests at
    // zero and its local position is measured from its own slot.
    rt::RectTransform* holder =
        Element(w, (std::string(name) + "Holder").c_str(), parent, {x, -L::kTabTop}, L::kTabSize);
    holder->SetAnchor(kTopCenter);
    rt::Image* bg =
        Panel(w, name, holder->gameObject(), {}, L::kTabSize, L::kTab, L::kTabSize.y / 2);
    MakeButton(bg);
    bg->gameObject()->AddComponent<ForcePositionButtonSelectShop>();
    auto* tab = bg->gameObject()->AddComponent<ButtonSelectShop>();
    tab->colorSelected = L::kTabSelected;
    tab->colorNotSelected = L::kTabText;
    // Index of the page this tab stands for, in the order of the placeHolders list it is given in
    // BuildShop.
    tab->buttonNumber = page;
    tab->text = Label(w, "Text", bg->gameObject(), {}, L::kTabSize, label, L::kTabFontSize,
                      MenuLayout::kDisplayFont);
    // The same colour as colorNotSelected: a tab is built unselected, whichever page opens first.
    tab->text->color = L::kTabText;
    return tab;
}

DescriptionStore* BuildPopup(rt::World& w, rt::SceneObject* parent) {
    rt::RectTransform* root = Element(w, "DescriptionStore", parent, {}, {});
    root->Stretch();
    auto* popup = root->gameObject()->AddComponent<DescriptionStore>();
    popup->canvasGroup = root->gameObject()->AddComponent<rt::CanvasGroup>();
    // A tap anywhere closes it.
    rt::Image* dim =
        Panel(w, "ButtonCloseDescription", root->gameObject(), {}, {}, MenuLayout::kBackdrop, 0);
    RectOf(dim)->Stretch();
    rt::Button* closeDescription = MakeButton(dim);
    closeDescription->onClick.AddListener<&DescriptionStore::Hide>(popup);
    CloseOnBack::Add(closeDescription);
    rt::Image* card =
        Panel(w, "Card", root->gameObject(), {}, L::kPopupSize, MenuLayout::kCard, 64);
    card->raycastTarget = false;
    rt::SceneObject* c = card->gameObject();
    rt::Image* knife =
        Panel(w, "ImageKnife", c, {0, 170}, {L::kPopupPreviewSize, L::kPopupPreviewSize}, L::kPlate,
              L::kPopupPreviewSize / 2);
    knife->raycastTarget = false;
    popup->imageKnife = knife;
    rt::RectTransform* pr =
        Element(w, "Preview", c, {0, 170}, {L::kPopupPreviewSize, L::kPopupPreviewSize});
    pr->gameObject()->AddComponent<rt::Image>()->raycastTarget = false;
    auto* preview = pr->gameObject()->AddComponent<rt::ModelPreview>();
    preview->resolution = 384;
    popup->ui3DObject = preview;
    popup->text =
        Label(w, "Text", c, {0, -150}, {700, 180}, "", L::kPopupFontSize, MenuLayout::kDisplayFont);
    popup->text->color = MenuLayout::kCardText;
    popup->text->outlineWidth = 0;
    popup->fillImageShop = BuildGauge(w, c, {0, -320}, {560, 56}, 40);
    return popup;
}

// Lays out the title, the close button and the diamond counter. BuildShop later finds the last two
// by their object names, "ButtonCloseShop" and "DiamondTotalShop", so a new name must be changed
// there too.
void BuildHeader(rt::World& w, StoreManager* store, rt::SceneObject* s) {
    rt::Text* title = Label(w, "Title", s, {0, -L::kHeaderHeight / 2}, {600, L::kHeaderHeight},
                            Term("SHOP", "Shop"), L::kTitleFontSize, MenuLayout::kDisplayFont);
    RectOf(title)->SetAnchor(kTopCenter);

    // The offset is meant for the top right anchor set just below: 40 + 65 = 105 units in from the
    // right edge and 100 down, the middle of the header.
    rt::Image* close =
        Panel(w, "ButtonCloseShop", s, {-L::kSideMargin - L::kCloseSize / 2, -L::kHeaderHeight / 2},
              {L::kCloseSize, L::kCloseSize}, L::kCard, L::kCloseSize / 2);
    RectOf(close)->SetAnchor(kTopRight);
    // Closing announces it, so the menus come back.
    rt::Button* closeShop = MakeButton(close);
    closeShop->onClick.AddListener<&StoreManager::CloseShop>(store);
    CloseOnBack::Add(closeShop);
    Icon(w, "Icon", close->gameObject(), {}, 64, L::kIconClose, MenuLayout::kText);

    rt::RectTransform* total =
        Element(w, "DiamondTotalShop", s,
                {L::kSideMargin + L::kCounterSize.x / 2, -L::kHeaderHeight / 2}, L::kCounterSize);
    total->SetAnchor(kTopLeft);
    Icon(w, "Icon", total->gameObject(), {-120, 0}, 70, L::kIconDiamond, MenuLayout::kDiamond);
    auto* d = total->gameObject()->AddComponent<DiamondTotalShop>();
    d->text = Label(w, "Text", total->gameObject(), {40, 0}, {240, 100}, "0", 70,
                    MenuLayout::kDisplayFont);
    // The text box starts at 40 - 120 = -80 and the icon ends at -85, so left alignment keeps the
    // number next to the diamond however many digits it has.
    d->text->halign = rt::draw2d::HAlign::Left;
}

void BuildShopButton(rt::World& w, rt::SceneObject* row) {
    rt::Image* b = Panel(w, "ButtonShop", row, L::kButtonPos, {L::kButtonSize, L::kButtonSize},
                         L::kShopButton, L::kButtonSize / 2);
    MakeButton(b);
    b->gameObject()->AddComponent<ButtonShop>();
    Icon(w, "Icon", b->gameObject(), {-3, 0}, L::kButtonIconSize, L::kIconCart, MenuLayout::kText);
    // Centred 70 - 12 = 58 units right and up from the button's middle; with a radius of 28 the
    // badge sticks out 16 units past the button's top and right extent.
    rt::Image* dot =
        Panel(w, "BadgeIcon", b->gameObject(), {L::kButtonSize / 2 - 12, L::kButtonSize / 2 - 12},
              {L::kBadgeSize, L::kBadgeSize}, L::kBadge, L::kBadgeSize / 2);
    dot->raycastTarget = false;
    auto* badge = dot->gameObject()->AddComponent<BadgeIcon>();
    badge->canvasGroup = dot->gameObject()->AddComponent<rt::CanvasGroup>();
    // The badge overlaps the button, so neither its image nor its group may take the tap meant for
    // the shop.
    badge->canvasGroup->blocksTouches = false;
    // Hidden by alpha instead of being switched off, so the object and its BadgeIcon stay active.
    badge->canvasGroup->alpha = 0;
    badge->textNumBadge = Label(w, "Text", dot->gameObject(), {}, {L::kBadgeSize, L::kBadgeSize},
                                "", L::kBadgeFontSize, MenuLayout::kDisplayFont);
    badge->textNumBadge->outlineWidth = 0;
    // The badge is handed to the current instance and to the manager above the row. Either may be
    // null, and if both are the same one the second write changes nothing.
    if (CanvasMenuManager* m = CanvasMenuManager::instance) m->badgeIcon = badge;
    if (auto* m = row->GetComponentInParent<CanvasMenuManager>()) m->badgeIcon = badge;
}

}  // namespace

namespace GameScene {

// Builds everything and returns the store. The order matters twice: later children draw on top,
// and parts must exist before they are linked.
StoreManager* BuildShop(rt::World& w, rt::SceneObject* buttonRow) {
    rt::Canvas* canvas = rt::CreateCanvas(w, "CanvasShop", L::kSortingOrder);
    rt::SceneObject* root = canvas->gameObject();
    auto* raycaster = root->AddComponent<rt::CanvasGroup>();
    auto* store = root->AddComponent<StoreManager>();
    // Despite its name, the field holds the CanvasGroup of the whole shop canvas.
    store->graphicRaycaster = raycaster;

    rt::RectTransform* s = Element(w, "Store", root, {}, {});
    s->Stretch();
    // Faded out from the start: the store is switched on for its first frames while its pages
    // collect their parts, and must not show then (a reload without the cover flashed it).
    s->gameObject()->AddComponent<rt::CanvasGroup>()->alpha = 0;
    // The store's visible part is this child and not the canvas root, so switching it off leaves
    // the StoreManager on the root active.
    store->m_store = s->gameObject();
    rt::Image* background = Panel(w, "Background", s->gameObject(), {}, {}, L::kScreen, 0);
    RectOf(background)->Stretch();
    store->background = background;
    BuildHeader(w, store, s->gameObject());

    rt::RectTransform* view = Element(w, "ScrollView", s->gameObject(), {}, {});
    // Insets in the order left, right, bottom, top. On the 1080 wide reference this leaves 1000
    // units, just what four columns take: 4 * 232 + 3 * 24 = 1000.
    view->Stretch(L::kSideMargin, L::kSideMargin, L::kGridBottom, L::kGridTop);
    auto* viewImage = view->gameObject()->AddComponent<rt::Image>();
    // Fully transparent: the mask needs a graphic to take its shape from, but nothing of it should
    // be seen.
    viewImage->color = rt::Color::Hex(0x000000, 0);
    view->gameObject()->AddComponent<rt::Mask>()->showMaskGraphic = false;
    auto* scroll = view->gameObject()->AddComponent<rt::ScrollView>();
    scroll->horizontal = false;
    scroll->viewport = view;

    PlaceHolder* characters = BuildPage(w, view->gameObject(), "Characters");
    // Cards follow the catalogue's order. Character models are loaded by item name, so an entry's
    // name must match the name of its model.
    for (const C::Item& item : C::kCharacters)
        BuildItem(w, characters->gameObject(), item,
                  CharacterResources::Load(std::string(CharacterResources::kPrefix) + item.name),
                  0.62f, L::kIconCharacter, 15);
    PlaceHolder* platforms = BuildPage(w, view->gameObject(), "Platforms");
    // Platform models are built by index and not by name, so kPlatforms must keep the same order
    // as PlatformSkins, or a card would show another skin's model.
    for (size_t i = 0; i < C::kPlatforms.size(); ++i)
        BuildItem(w, platforms->gameObject(), C::kPlatforms[i],
                  PlatformSkins::BuildPreviewModel(w, int(i)), 0.72f, L::kIconPlatform, 32);
    // The scroll view starts on page 0; it has one content at a time, and the tabs are given the
    // view and both pages below.
    scroll->content = RectOf(characters);
    store->placeHolders = {characters, platforms};

    FillImageShop* gauge =
        BuildGauge(w, s->gameObject(), {0, -L::kGaugeTop}, L::kGaugeSize, L::kGaugeFontSize);
    RectOf(gauge)->SetAnchor(kTopCenter);
    // Both pages write to this one gauge, so it can speak for only one page at a time.
    characters->fillImageShop = gauge;
    platforms->fillImageShop = gauge;

    // The tabs are 480 wide and centred at -255 and 255, so they run from -495 to -15 and from 15
    // to 495 with a gap of 30 between them.
    ButtonSelectShop* t0 =
        BuildTab(w, s->gameObject(), "ButtonCharacters", -255, Term("CHARACTERS", "Characters"), 0);
    ButtonSelectShop* t1 =
        BuildTab(w, s->gameObject(), "ButtonPlatforms", 255, Term("PLATFORMS", "Platforms"), 1);
    for (ButtonSelectShop* t : {t0, t1}) {
        t->storeManager = store;
        t->scrollRect = scroll;
        t->placeHolders = {characters, platforms};
    }
    // Done after both tabs exist, as each one points to the other.
    t0->otherTabs = {t1};
    t1->otherTabs = {t0};
    store->buttonSelectShops = {t0, t1};
    // Added after the header, the grid and the tabs so that it is drawn over them and its backdrop
    // takes their taps.
    store->descriptionStore = BuildPopup(w, s->gameObject());

    // On a wide window: up to six columns, so a page shows at once.
    auto* wide = root->AddComponent<WideGridLayout>();
    wide->canvas = RectOf(canvas);
    wide->view = view;
    wide->grids = {characters->gameObject()->GetComponent<rt::GridLayoutGroup>(),
                   platforms->gameObject()->GetComponent<rt::GridLayoutGroup>()};
    // The result of Find is used without a check, so these names must match the ones BuildHeader
    // gives its objects.
    for (const char* name : {"DiamondTotalShop", "ButtonCloseShop"})
        wide->edges.emplace_back(s->gameObject()->Find(name)->GetComponent<rt::RectTransform>());
    // Six columns take 6 * 232 + 5 * 24 = 1512 units, or 1592 with both side margins. The 18
    // characters then fit in three rows.
    wide->mostColumns = 6;
    wide->sideMargin = L::kSideMargin;

    // Without a row the shop is still complete, but the title screen gets no button or badge for
    // it.
    if (buttonRow) BuildShopButton(w, buttonRow);
    return store;
}

}  // namespace GameScene
