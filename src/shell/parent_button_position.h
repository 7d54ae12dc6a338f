#pragma once
// Keeps an element at a fixed height above or below the first active one of a few others,
// so it follows whichever of them the menu shows.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/rect_transform.h"

class ParentButtonPosition : public rt::Component {
  public:
    RT_COMPONENT(ParentButtonPosition)
    ParentButtonPosition() = default;
    ParentButtonPosition(const ParentButtonPosition& o)
        : rt::Component(o), myRect(o.myRect), otherRects(o.otherRects), yDecal(o.yDecal) {}

    rt::Ref<rt::RectTransform> myRect;
    std::vector<rt::Ref<rt::RectTransform>> otherRects;
    float yDecal = 0;

    rt::RectTransform* Reference() const;

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(myRect);
        for (auto& r : otherRects) m.Remap(r);
    }

  protected:
    void Awake() override;
    void Update() override;
};
