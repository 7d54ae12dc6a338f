#pragma once
// The root of an interface tree. A root canvas covers the window and scales its tree from a
// 1080x1920 reference layout; canvases draw by sortingOrder (lowest first), ties in tree
// order. A canvas inside another draws with its parent unless it overrides the sorting.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/ui/ui_geometry.h"

namespace rt {

// How a root canvas turns reference units into window pixels.
enum class ScreenMatch {
    Width,   // the reference width fills the window width
    Height,  // the reference height fills the window height
    Fit,     // the whole reference area stays visible: the smaller of the two ratios
};
// Fit keeps a portrait layout whole on any window: on a phone-shaped window it is the width
// match, on a wide (landscape) window the height match, so nothing anchored falls off-screen.
inline constexpr ScreenMatch kDefaultScreenMatch = ScreenMatch::Fit;
inline constexpr Vec2 kReferenceResolution{1080, 1920};

class Canvas final : public Component {
  public:
    RT_COMPONENT(Canvas)

    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only: draw on its own by sortingOrder
    Vec2 referenceResolution = kReferenceResolution;
    ScreenMatch match = kDefaultScreenMatch;

    static float ScaleFor(ScreenMatch m, Vec2 reference, Vec2 window);
    // Reference units to window pixels (that of the root canvas above for a nested one).
    float scaleFactor() const { return scale_; }
    bool isRootCanvas() const;
    // Draws in its own batch: a root canvas, or a nested one that overrides the sorting.
    bool drawsOnItsOwn() const { return isRootCanvas() || overrideSorting; }

    // Enabled canvases of every world, in the order they were enabled.
    static const std::vector<Canvas*>& All();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class UiSystem;
    float scale_ = 1;
};

}  // namespace rt
