#include "publisher/ad_placeholder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/publisher_kit/publisher_kit.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"

namespace {

constexpr rt::Color kPanel = rt::Color::Hex(0x10151f);
constexpr rt::Color kTitleColor = rt::Color::Hex(0xe9edf5);
constexpr rt::Color kCountColor = rt::Color::Hex(0xffffff);
constexpr rt::Color kNoteColor = rt::Color::Hex(0x8a93ad);
constexpr rt::Color kCloseBack = rt::Color::Hex(0xffffff, 0.12f);
constexpr rt::Color kCloseIcon = rt::Color::Hex(0xe9edf5);

constexpr float kMargin = 56;
constexpr float kCloseSize = 140;
constexpr float kCloseIconSize = 60;

rt::Text* AddText(rt::World& w, const char* name, rt::Component* parent, rt::Vec2 anchor,
                  rt::Vec2 pos, rt::Vec2 size, const char* font, float fontSize, rt::Color color) {
    rt::RectTransform* r = rt::CreateUiObject(w, name, parent, size);
    r->SetAnchor(anchor);
    r->SetAnchoredPosition(pos);
    auto* t = r->gameObject()->AddComponent<rt::Text>();
    t->font = font;
    t->fontSize = fontSize;
    t->color = color;
    t->bestFit = true;
    t->raycastTarget = false;  // the panel under it takes the touches
    return t;
}

}  // namespace

AdPlaceholder* AdPlaceholder::Create(rt::World& w) {
    if (instance) return instance;
    rt::Canvas* canvas = rt::CreateCanvas(w, "CanvasAdPlaceholder", kSortingOrder);
    rt::SceneObject* root = canvas->gameObject();
    root->DontDestroyOnLoad();
    auto* g = root->AddComponent<rt::CanvasGroup>();

    rt::RectTransform* panel = rt::CreateUiObject(w, "Panel", root);
    panel->Stretch();
    auto* back = panel->gameObject()->AddComponent<rt::Image>();
    back->color = kPanel;

    rt::Text* t =
        AddText(w, "Title", panel, {0.5f, 1}, {0, -420}, {960, 140}, "Display", 96, kTitleColor);
    rt::Text* c = AddText(w, "Countdown", panel, {0.5f, 0.5f}, {0, 40}, {700, 420}, "Display", 320,
                          kCountColor);
    rt::Text* n =
        AddText(w, "Note", panel, {0.5f, 0.5f}, {0, -330}, {900, 160}, "Text", 48, kNoteColor);

    rt::RectTransform* x = rt::CreateUiObject(w, "ButtonClose", panel, {kCloseSize, kCloseSize});
    x->SetAnchor({1, 1});
    x->SetPivot({1, 1});
    x->SetAnchoredPosition({-kMargin, -kMargin});
    auto* xBack = x->gameObject()->AddComponent<rt::Image>();
    xBack->shape = rt::ImageShape::Circle;
    xBack->color = kCloseBack;
    auto* b = x->gameObject()->AddComponent<rt::Button>();
    b->targetGraphic = xBack;
    rt::RectTransform* icon = rt::CreateUiObject(w, "Icon", x, {kCloseIconSize, kCloseIconSize});
    auto* glyph = icon->gameObject()->AddComponent<rt::Image>();
    glyph->shape = rt::ImageShape::Glyph;
    glyph->glyph = kIconClose;
    glyph->color = kCloseIcon;
    glyph->raycastTarget = false;

    // Added last: Awake finds every part in place.
    auto* a = root->AddComponent<AdPlaceholder>();
    a->group = g;
    a->title = t;
    a->countdown = c;
    a->note = n;
    a->close = b;
    b->onClick.AddListener<&AdPlaceholder::OnClose>(a);
    a->Refresh();
    return a;
}

void AdPlaceholder::Awake() {
    if (!instance) instance = this;
}

void AdPlaceholder::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a duplicate leaves the first
    // one reachable.
    if (instance == this) instance = nullptr;
}

void AdPlaceholder::LateUpdate() {
    // After the kit's tick: the panel shows this frame's state.
    Refresh();
}

rt::StandInPublisherKit* AdPlaceholder::Kit() {
    // The cast gives null both without a kit and with a kit of another type; Refresh then keeps
    // the panel hidden.
    return dynamic_cast<rt::StandInPublisherKit*>(rt::PublisherKit::current);
}

void AdPlaceholder::OnClose() {
    if (rt::StandInPublisherKit* kit = Kit()) kit->CloseAdvertisement();
    // Hides the panel now instead of waiting for the next LateUpdate.
    Refresh();
}

void AdPlaceholder::SetShown(bool on) {
    shown_ = on;
    if (rt::CanvasGroup* g = group.get()) {
        g->alpha = on ? 1 : 0;
        g->interactable = on;
        g->blocksTouches = on;
    }
    if (!on) {
        // Forgetting the kind and the number makes the next advertisement write its title, note
        // and countdown again, even if they match the last ones.
        kind_ = Kind::None;
        shownSeconds_ = -1;
    }
}

void AdPlaceholder::Refresh() {
    rt::StandInPublisherKit* kit = Kit();
    const bool on = kit && kit->showing();
    if (on != shown_) SetShown(on);
    if (!on) return;

    const Kind k = kit->showingVideo() ? Kind::Video : Kind::Interstitial;
    if (k != kind_) {
        kind_ = k;
        if (rt::Text* t = title.get())
            t->text = k == Kind::Video ? kVideoTitle : kInterstitialTitle;
        if (rt::Text* t = note.get()) t->text = k == Kind::Video ? kVideoNote : kInterstitialNote;
    }
    // The clock sums steps in floating point: a hair over a whole second still reads as it.
    const int secs = std::max(0, int(std::ceil(kit->secondsLeft() - 1e-6)));
    // Rounded up, 4.2 seconds left reads 5 and 4.0 reads 4, so the text is rewritten about once a
    // second rather than once a frame.
    if (secs != shownSeconds_) {
        shownSeconds_ = secs;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d", secs);
        if (rt::Text* t = countdown.get()) t->text.assign(buf);
    }
}
