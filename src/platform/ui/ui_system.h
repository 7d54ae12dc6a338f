#pragma once
// The interface pass. Once a frame (after LateUpdate) it lays out every enabled canvas,
// works out the inherited canvas-group state and mask clips, and lists what to draw in
// drawing order: canvases by sortingOrder, ties in tree order, each canvas's elements in tree
// order. Touches are routed front to back over the same list.
//
// Each world has one, made on first use (UiSystem::Get(), or when a canvas is enabled). It
// reads the window size from Screen, installs its drawing as the renderer's interface hook
// and takes the touches of the world's Input that begin on the interface.
#include <array>
#include <memory>
#include <vector>

#include "platform/runtime/object.h"
#include "platform/runtime/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/window/screen.h"

namespace rt {

class Canvas;
class Graphic;
class Input;
class UiRenderer;
class Button;
class ScrollView;

enum class UiTouchPhase : uint8_t { Began, Moved, Ended, Cancelled };

// How far (in window pixels at 1080 wide; scaled with the canvas) a finger may move before a
// press turns into a drag and can no longer click.
inline constexpr float kDragThresholdReference = 20;

struct UiDrawItem {
    enum class Kind : uint8_t { Graphic, PushClip, PopClip };
    Kind kind = Kind::Graphic;
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    float alpha = 1;  // the canvas groups' alpha above the element
    float scale = 1;  // the canvas's reference-to-window scale
    UiRect clip{};    // PushClip: window pixels
    // Graphic: the groups above let touches reach it (alpha above 0, interactable, blocking).
    bool touchable = false;
};

class UiSystem : public WorldExtension, public System {
  public:
    explicit UiSystem(World& w);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The interface of the current world.
    static UiSystem& Get() { return World::Get().Extension<UiSystem>(); }

    // Routes the input's touches through HitTest/OnTouch (the constructor does it for the
    // world's Input). The input counts y from the top of the window; the interface from the
    // bottom, like drawing: positions are turned round on the way in.
    void ConnectInput(Input& input);

    // The window size comes from Screen; this sets it there (tests, tools).
    void SetScreenSize(int w, int h);
    Vec2 screenSize() const;

    // Lays everything out now. The pass runs this in LateUpdate when anything it reads may
    // have changed since the last layout (else it only tints the buttons again).
    void Layout();
    // Nothing the pass reads has changed since the last layout.
    bool Settled() const;
    // Lays out only when something changed since the last pass (or the window size did).
    void EnsureLayout();
    const std::vector<UiDrawItem>& drawList() const { return items_; }

    // Positions below are window pixels from the bottom-left.
    // Is there an element at this window pixel that takes touches (visible, raycast target,
    // in interactable and blocking canvas groups, inside its masks)?
    bool HitTest(float x, float y);
    // The front-most such element, or null.
    Graphic* Raycast(float x, float y);
    // Every such element under the point, front to back: writes at most max, returns how
    // many there are.
    int RaycastAll(float x, float y, Graphic** out, int max);
    // One touch of a finger; true when the interface has claimed that finger (it began on
    // an element). Unclaimed fingers are the game's.
    bool OnTouch(int finger, UiTouchPhase phase, float x, float y);
    bool claims(int finger) const;
    // A wheel turn at a window pixel: the scroll view under it, if any, scrolls.
    void OnWheel(float x, float y, float steps);

    void Tick(FramePhase phase) override;
    void OnObjectDestroyed(SceneObject* o) override {
        if (o->hasInterface()) stale_ = true;
    }

  private:
    struct Batch {
        int order = 0;
        Canvas* canvas = nullptr;
        float scale = 1;
        std::vector<UiDrawItem> items;
    };
    struct Finger {
        bool active = false;
        bool dragging = false;
        Vec2 start{};
        float threshold = 0;
        Ref<Button> button;
        Ref<ScrollView> scroll;
    };
    static constexpr int kMaxFingers = 10;

    struct RootKey {
        Canvas* canvas;
        int depth;
        int path[32];
    };
    void Visit(RectTransform& r, const RectTransform* parent, const RectTransform::Inherited& in,
               int batch);
    void VisitChildren(RectTransform& r, const RectTransform::Inherited& mine, int batch);
    int NewBatch(Canvas* c, float scale);
    bool Hittable(const UiDrawItem& it, Vec2 p) const;
    Graphic* RaycastAt(Vec2 p);  // y from the bottom
    void EndTouch(Finger& f, Vec2 p, bool released);

    void Watch(const RectTransform::Parts& p, bool groupsLetIt);
    // Places again the elements whose placement alone changed since the last layout; false
    // when one of them needs a whole layout (a layout group or a mask is involved).
    bool PlaceMoved();
    bool Replace(RectTransform& r, const RectTransform& parent);

    // What the last layout read beyond the rects and the object tree (both counted by
    // interfaceChanges): these are plain fields, compared instead.
    struct WatchedCanvas {
        Canvas* canvas;
        int sortingOrder;
        bool overrideSorting;
        int match;
        Vec2 referenceResolution;
    };
    struct WatchedGroup {
        CanvasGroup* group;
        float alpha;
        bool interactable, blocks, ignoreParents;
    };
    struct WatchedLayout {
        LayoutGroup* layout;
        std::array<float, 12> settings;
    };
    struct WatchedButton {
        Button* button;
        Graphic* graphic;
        bool groupsLetIt;
    };
    std::vector<WatchedCanvas> canvases_;
    std::vector<WatchedGroup> groups_;
    std::vector<WatchedLayout> layouts_;
    std::vector<WatchedButton> buttons_;
    uint64_t seenChanges_ = 0;
    uint64_t pass_ = 0;  // the last layout's number, unique over every world

    World& world_;
    std::unique_ptr<UiRenderer> drawer_;
    Vec2 screen_{540, 960};  // at the last layout
    ScreenInsets insets_;    // at the last layout
    std::vector<Batch> batches_;
    int batchCount_ = 0;
    std::vector<int> order_;
    std::vector<RootKey> rootKeys_;
    std::vector<UiDrawItem> items_;
    Finger fingers_[kMaxFingers];
    bool stale_ = true;
};

}  // namespace rt
