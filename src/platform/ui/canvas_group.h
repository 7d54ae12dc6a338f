#pragma once
// Shared state of a subtree: alpha multiplies down the tree; interactable and blocksTouches
// are and-ed down it. A group that ignores its parent groups starts afresh.
#include "platform/runtime/component.h"
#include "platform/ui/ui_structure.h"

namespace rt {

class CanvasGroup : public Component {
  public:
    RT_COMPONENT(CanvasGroup)

    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
    bool ignoreParentGroups = false;

  protected:
    // The interface keeps what a closed screen was given; this changes it.
    void OnEnable() override { UiStructure::Note(); }
    void OnDisable() override { UiStructure::Note(); }
};

}  // namespace rt
