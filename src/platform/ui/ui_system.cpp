#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cstring>

#include "platform/input/input.h"
#include "platform/services/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_renderer.h"
#include "platform/window/screen.h"

namespace rt {

namespace {

// Sibling indices from the root down; depth capped (deeper trees compare by their top).
int TreePath(const SceneObject* o, const std::vector<SceneObject*>& roots, int* out, int cap) {
    int tmp[64];
    int n = 0;
    for (; o && n < 64; o = o->parent()) {
        if (o->parent()) {
            tmp[n++] = o->GetSiblingIndex();
        } else {
            // A root has no parent to number it, so its position in the world's root list stands
            // in. One that is not in the list gets the list's size and sorts after the others.
            auto it = std::find(roots.begin(), roots.end(), o);
            tmp[n++] = int(it - roots.begin());
        }
    }
    // The walk went upward, so the copy reverses it to put the root first: child 2 of root 1 is
    // collected as 2, 1 and written as 1, 2.
    int m = std::min(n, cap);
    for (int i = 0; i < m; ++i) out[i] = tmp[n - 1 - i];
    return m;
}

template <class T>
T* NearestUp(SceneObject* o) {
    // The search starts at the object itself. A disabled component does not end it; the walk goes
    // on to the next ancestor.
    for (; o; o = o->parent())
        if (T* t = o->GetComponent<T>(); t && t->isActiveAndEnabled()) return t;
    return nullptr;
}
}  // namespace

UiSystem::UiSystem(World& w) : world_(w), drawer_(std::make_unique<UiRenderer>(*this)) {
    batches_.reserve(16);
    rootKeys_.reserve(16);
    canvases_.reserve(16);
    groups_.reserve(32);
    layouts_.reserve(16);
    buttons_.reserve(64);
    items_.reserve(256);
    world_.AddSystem(this);
    drawer_->Install();
    ConnectInput(world_.Extension<Input>());
}

UiSystem::~UiSystem() {
    // The input's callbacks capture this, so they have to be emptied before the object goes away.
    // The input is only looked up here, and a null result means there is nothing to clear.
    world_.RemoveSystem(this);
    if (Input* in = world_.FindExtension<Input>()) {
        in->SetInterface({}, {});
        in->SetWheelSink({});
    }
}

void UiSystem::ConnectInput(Input& input) {
    // The height is read on each call, so a resized window needs no reconnecting. With a height of
    // 960, y = 100 from the top becomes 860 from the bottom.
    input.SetInterface([this](float x, float y) { return HitTest(x, float(Screen::height()) - y); },
                       [this](const RawTouch& t) {
                           UiTouchPhase p = t.phase == TouchPhase::Down   ? UiTouchPhase::Began
                                            : t.phase == TouchPhase::Move ? UiTouchPhase::Moved
                                                                          : UiTouchPhase::Ended;
                           OnTouch(t.finger, p, t.x, float(Screen::height()) - t.y);
                       });
    input.SetWheelSink(
        [this](float x, float y, float steps) { OnWheel(x, float(Screen::height()) - y, steps); });
}

void UiSystem::SetScreenSize(int w, int h) {
    Screen::SetSize(w, h);
    stale_ = true;
}

Vec2 UiSystem::screenSize() const {
    return {float(Screen::width()), float(Screen::height())};
}

void UiSystem::Tick(FramePhase phase) {
    if (phase != FramePhase::LateUpdate) return;
    if (!Settled() || !PlaceMoved()) {
        Layout();
        return;
    }
    // Pressed and interactable are plain fields too; tinting is cheap.
    for (const WatchedButton& b : buttons_) b.button->ApplyTint(b.groupsLetIt, b.graphic);
}

bool UiSystem::Settled() const {
    // A destroyed component or object moves the count, so the pointers below are only
    // read while they still stand for what the last layout saw.
    if (stale_ || seenChanges_ != interfaceChanges || screen_ != screenSize() ||
        !(insets_ == Screen::insets()))
        return false;
    for (const WatchedCanvas& w : canvases_) {
        const Canvas& c = *w.canvas;
        if (c.sortingOrder != w.sortingOrder || c.overrideSorting != w.overrideSorting ||
            int(c.match) != w.match ||
            std::memcmp(&c.referenceResolution, &w.referenceResolution, sizeof(Vec2)) != 0)
            return false;
    }
    for (const WatchedGroup& w : groups_) {
        const CanvasGroup& g = *w.group;
        if (std::memcmp(&g.alpha, &w.alpha, sizeof(float)) != 0 ||
            g.interactable != w.interactable || g.blocksTouches != w.blocks ||
            g.ignoreParentGroups != w.ignoreParents)
            return false;
    }
    for (const WatchedLayout& w : layouts_) {
        const LayoutGroup::Settings s = w.layout->settings();
        if (std::memcmp(s.data(), w.settings.data(), sizeof s) != 0) return false;
    }
    return true;
}

bool UiSystem::PlaceMoved() {
    Transform* const* moved = world_.interfaceMoves();
    const int n = world_.interfaceMoveCount();
    for (int i = 0; i < n; ++i) {
        RectTransform* r = moved[i]->owner()->GetComponentExact<RectTransform>();
        // Not laid out by the last layout: only a change of the tree can show it.
        if (!r || r->laidOutIn_ != pass_) continue;
        RectTransform* parent = r->parentRect();
        if (!parent) continue;  // a root canvas is placed by the window alone
        const RectTransform::Parts& pp = parent->parts();
        if (pp.layout && pp.layout->isActiveAndEnabled()) return false;
        if (!Replace(*r, *parent)) return false;
    }
    // Placing writes the transforms back, which notes them again.
    world_.ClearInterfaceMoves();
    seenChanges_ = interfaceChanges;
    return true;
}

bool UiSystem::Replace(RectTransform& r, const RectTransform& parent) {
    const RectTransform::Parts& p = r.parts();
    // What the elements below draw and clip to, and how they are arranged, stay as they were
    // only without these.
    if (p.mask || p.layout || p.canvas) return false;
    r.ComputeInParent(parent);
    for (SceneObject* kid : r.gameObject()->children())
        if (kid->activeSelf())
            if (auto* cr = kid->GetComponentExact<RectTransform>())
                if (!Replace(*cr, r)) return false;
    return true;
}

void UiSystem::Watch(const RectTransform::Parts& p, bool groupsLetIt) {
    if (p.canvas)
        canvases_.push_back({p.canvas, p.canvas->sortingOrder, p.canvas->overrideSorting,
                             int(p.canvas->match), p.canvas->referenceResolution});
    if (p.group)
        groups_.push_back({p.group, p.group->alpha, p.group->interactable, p.group->blocksTouches,
                           p.group->ignoreParentGroups});
    if (p.layout) layouts_.push_back({p.layout, p.layout->settings()});
    if (p.button) buttons_.push_back({p.button, p.graphic, groupsLetIt});
}

int UiSystem::NewBatch(Canvas* c, float scale) {
    // Batches are reused from pass to pass, and clearing items keeps their memory. Growing the
    // vector can move every batch, so callers hold the returned index and not a reference across
    // this call.
    if (batchCount_ == int(batches_.size())) batches_.emplace_back();
    Batch& b = batches_[size_t(batchCount_)];
    b.order = c->sortingOrder;
    b.canvas = c;
    b.scale = scale;
    b.items.clear();
    c->scale_ = scale;
    return batchCount_++;
}

void UiSystem::Layout() {
    static uint64_t lastPass = 0;
    pass_ = ++lastPass;
    stale_ = false;
    screen_ = screenSize();
    insets_ = Screen::insets();
    // Root canvases fill what the notch and the home bar leave; y grows upwards here.
    const Vec2 safe{std::max(1.0f, screen_.x - insets_.left - insets_.right),
                    std::max(1.0f, screen_.y - insets_.top - insets_.bottom)};
    const Vec2 origin{insets_.left, insets_.bottom};
    batchCount_ = 0;
    rootKeys_.clear();
    canvases_.clear();
    groups_.clear();
    layouts_.clear();
    buttons_.clear();
    for (Canvas* c : Canvas::All())
        if (&c->world() == &world_ && c->isActiveAndEnabled() && c->isRootCanvas()) {
            RootKey k;
            k.canvas = c;
            k.depth = TreePath(c->gameObject(), world_.roots(), k.path, 32);
            rootKeys_.push_back(k);
        }
    // Tree order first; the batches are then ordered by sortingOrder, keeping it for ties.
    auto treeLess = [](const RootKey& a, const RootKey& b) {
        return std::lexicographical_compare(a.path, a.path + a.depth, b.path, b.path + b.depth);
    };
    for (size_t i = 1; i < rootKeys_.size(); ++i)
        for (size_t j = i; j > 0 && treeLess(rootKeys_[j], rootKeys_[j - 1]); --j)
            std::swap(rootKeys_[j], rootKeys_[j - 1]);

    for (const RootKey& k : rootKeys_) {
        Canvas* c = k.canvas;
        auto* r = c->gameObject()->GetComponentExact<RectTransform>();
        if (!r) {
            static bool warned = false;
            if (!warned)
                log::Warning("ui: canvas '" + c->gameObject()->name +
                             "' has no RectTransform; it is not drawn");
            warned = true;
            continue;
        }
        float scale = Canvas::ScaleFor(c->match, c->referenceResolution, safe);
        r->ComputeAsRoot(safe, scale, origin);
        Visit(*r, nullptr, {}, NewBatch(c, scale));
    }

    order_.clear();
    for (int i = 0; i < batchCount_; ++i) order_.push_back(i);
    for (size_t i = 1; i < order_.size(); ++i)
        for (size_t j = i;
             j > 0 && batches_[size_t(order_[j])].order < batches_[size_t(order_[j - 1])].order;
             --j)
            std::swap(order_[j], order_[j - 1]);
    items_.clear();
    for (int bi : order_) {
        const auto& b = batches_[size_t(bi)].items;
        items_.insert(items_.end(), b.begin(), b.end());
    }
    // Last: the pass's own writes (positions, layout groups' children) count as seen.
    world_.ClearInterfaceMoves();
    seenChanges_ = interfaceChanges;
}

void UiSystem::Visit(RectTransform& r, const RectTransform* parent,
                     const RectTransform::Inherited& in, int batch) {
    const RectTransform::Parts& p = r.parts();
    r.gameObject()->transform().MarkInterface();
    r.laidOutIn_ = pass_;
    if (parent) r.ComputeInParent(*parent);

    bool ownBatch =
        parent && p.canvas && p.canvas->isActiveAndEnabled() && p.canvas->overrideSorting;
    if (ownBatch) {
        batch = NewBatch(p.canvas, batches_[size_t(batch)].scale);
        if (in.clipped) {
            UiDrawItem push;
            push.kind = UiDrawItem::Kind::PushClip;
            push.clip = in.clip;
            batches_[size_t(batch)].items.push_back(push);
        }
    } else if (p.canvas && parent) {
        p.canvas->scale_ = batches_[size_t(batch)].scale;
    }
    const float scale = batches_[size_t(batch)].scale;

    if (p.layout && p.layout->isActiveAndEnabled()) {
        Vec2 need = p.layout->Arrange(r);
        if (p.layout->fitContent && parent) {
            Vec2 grow{p.layout->FitsWidth() ? need.x - r.rect().w : 0,
                      p.layout->FitsHeight() ? need.y - r.rect().h : 0};
            if (grow.x != 0 || grow.y != 0) {
                r.SetSizeDelta(r.sizeDelta() + grow);
                r.ComputeInParent(*parent);
                p.layout->Arrange(r);
            }
        }
    }

    RectTransform::Inherited mine;
    r.ApplyGroup(in, mine);
    r.groupAlpha_ = mine.alpha;
    r.groupInteractable_ = mine.interactable;
    r.groupBlocks_ = mine.blocks;
    r.clipped_ = in.clipped;
    r.clip_ = in.clip;
    if (p.button) p.button->ApplyTint(mine.interactable, p.graphic);
    Watch(p, mine.interactable);
    if (p.graphic && p.graphic->isActiveAndEnabled()) {
        UiDrawItem it;
        it.graphic = p.graphic;
        it.rect = &r;
        it.alpha = mine.alpha;
        it.scale = scale;
        it.touchable = !(mine.alpha <= 0) && mine.interactable && mine.blocks;
        batches_[size_t(batch)].items.push_back(it);
    }
    bool masking = p.mask && p.mask->isActiveAndEnabled();
    if (masking) {
        UiRect wr = r.windowRect();
        mine.clip = in.clipped ? wr.Intersect(in.clip) : wr;
        mine.clipped = true;
        UiDrawItem push;
        push.kind = UiDrawItem::Kind::PushClip;
        push.rect = &r;
        push.clip = mine.clip;
        batches_[size_t(batch)].items.push_back(push);
    }

    if (!r.gameObject()->children().empty()) VisitChildren(r, mine, batch);

    // The vector may have grown while visiting the children.
    auto& after = batches_[size_t(batch)].items;
    if (masking) after.push_back({UiDrawItem::Kind::PopClip, nullptr, &r, 1, scale, {}});
    if (ownBatch && in.clipped) after.push_back({UiDrawItem::Kind::PopClip});
}

void UiSystem::VisitChildren(RectTransform& r, const RectTransform::Inherited& mine, int batch) {
    // Children are found a few at a time before any is visited, so their objects are fetched
    // from memory together rather than one after the other (visiting changes no tree).
    const auto& kids = r.gameObject()->children();
    constexpr size_t kAhead = 16;
    RectTransform* found[kAhead];
    for (size_t i = 0; i < kids.size();) {
        size_t n = 0;
        // Only usable children count towards the limit, so 20 of them are visited as 16 and then
        // 4. A child that is inactive or lacks a RectTransform is left out with everything below
        // it.
        for (; i < kids.size() && n < kAhead; ++i)
            if (kids[i]->activeSelf())
                if (auto* cr = kids[i]->GetComponentExact<RectTransform>()) found[n++] = cr;
        for (size_t k = 0; k < n; ++k) Visit(*found[k], &r, mine, batch);
    }
}

void UiSystem::EnsureLayout() {
    if (stale_ || screen_ != screenSize() || !(insets_ == Screen::insets())) Layout();
}

bool UiSystem::Hittable(const UiDrawItem& it, Vec2 p) const {
    // Fully faded, non-interactable or non-blocking groups let touches through (the pass
    // worked that out; only it changes what the groups give an element). The other tests
    // have no side effects: the one that reads the least memory comes first.
    if (it.kind != UiDrawItem::Kind::Graphic || !it.touchable) return false;
    const RectTransform* r = it.rect;
    if (!r->ContainsWindowPoint(p)) return false;
    if (r->clipped() && !r->clipRect().Contains(p)) return false;
    const Graphic* g = it.graphic;
    // Both are read again here because they can change after the list was built.
    return g->raycastTarget && g->isActiveAndEnabled();
}

Graphic* UiSystem::Raycast(float x, float y) {
    return RaycastAt({x, y});
}

Graphic* UiSystem::RaycastAt(Vec2 p) {
    EnsureLayout();
    // The test runs before the decrement takes effect in the body, so the unsigned index stops at
    // 0 and an empty list is never entered.
    for (size_t i = items_.size(); i-- > 0;)
        if (Hittable(items_[i], p)) return items_[i].graphic;
    return nullptr;
}

int UiSystem::RaycastAll(float x, float y, Graphic** out, int max) {
    EnsureLayout();
    Vec2 p{x, y};
    int n = 0;
    for (size_t i = items_.size(); i-- > 0;)
        if (Hittable(items_[i], p)) {
            // Counting goes on past max: 5 hits with max 3 write 3 pointers and return 5, so a
            // caller can tell that the list was cut short.
            if (n < max) out[n] = items_[i].graphic;
            ++n;
        }
    return n;
}

bool UiSystem::HitTest(float x, float y) {
    return Raycast(x, y) != nullptr;
}

bool UiSystem::claims(int finger) const {
    return finger >= 0 && finger < kMaxFingers && fingers_[finger].active;
}

bool UiSystem::OnTouch(int finger, UiTouchPhase phase, float x, float y) {
    if (finger < 0 || finger >= kMaxFingers) return false;
    Finger& f = fingers_[finger];
    Vec2 p{x, y};
    switch (phase) {
        case UiTouchPhase::Began: {
            // A second Began without an end in between closes the old touch as not released, so it
            // cannot click.
            if (f.active) EndTouch(f, p, false);
            Graphic* g = RaycastAt(p);
            // The finger stays inactive, so its later moves and its end are refused too, even if
            // they pass over an element.
            if (!g) return false;
            SceneObject* o = g->gameObject();
            f.active = true;
            f.dragging = false;
            f.start = p;
            Canvas* c = o->GetComponentInParent<Canvas>();
            // The distance is fixed when the touch begins: at a canvas scale of 0.5 the 20
            // reference pixels become 10 window pixels.
            f.threshold = kDragThresholdReference * (c ? c->scaleFactor() : 1);
            Button* b = NearestUp<Button>(o);
            // The nearest enabled button decides. If it is not interactable, no button further up
            // is tried, but the finger is still claimed.
            f.button = (b && b->IsInteractable()) ? b : nullptr;
            if (b && f.button) b->pressed_ = true;
            f.scroll = NearestUp<ScrollView>(o);
            return true;
        }
        case UiTouchPhase::Moved: {
            if (!f.active) return false;
            // Dropping the button here is final: moving back onto it does not bring the click
            // back. The drag begins at the touch's start and Drag follows in the same event, so
            // the scroll view also learns of the distance covered before the threshold.
            if (!f.dragging && (p - f.start).Length() > f.threshold) {
                f.dragging = true;
                if (Button* b = f.button.get()) b->pressed_ = false;
                f.button = nullptr;
                if (ScrollView* s = f.scroll.get()) s->BeginDrag(f.start);
            }
            if (f.dragging)
                if (ScrollView* s = f.scroll.get()) s->Drag(p);
            return true;
        }
        case UiTouchPhase::Ended:
        case UiTouchPhase::Cancelled:
            if (!f.active) return false;
            EndTouch(f, p, phase == UiTouchPhase::Ended);
            return true;
    }
    return false;
}

void UiSystem::OnWheel(float x, float y, float steps) {
    // Only the front-most element is asked. If it has no enabled scroll view at or above it,
    // nothing scrolls, even with one lying behind it.
    if (Graphic* g = RaycastAt({x, y}))
        if (ScrollView* s = NearestUp<ScrollView>(g->gameObject())) s->Wheel(steps);
}

void UiSystem::EndTouch(Finger& f, Vec2 p, bool released) {
    if (f.dragging)
        if (ScrollView* s = f.scroll.get()) s->EndDrag();
    Button* b = f.button.get();
    bool click = false;
    if (b) {
        b->pressed_ = false;
        // Released over the same button, which can still be used.
        if (released && !f.dragging && b->IsInteractable()) {
            Graphic* g = RaycastAt(p);
            click = g && NearestUp<Button>(g->gameObject()) == b;
        }
    }
    // The finger is freed before the click runs, because the handler may start another touch or
    // change the interface.
    f = Finger{};
    if (click) b->onClick.Invoke();
}

}  // namespace rt
