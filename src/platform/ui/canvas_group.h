#pragma once
// Shared state of a subtree: alpha multiplies down the tree; interactable and blocksTouches
// are and-ed down it. A group that ignores its parent groups starts afresh.
#include "platform/runtime/component.h"

namespace rt {

class CanvasGroup : public Component {
  public:
    RT_COMPONENT(CanvasGroup)

    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
    bool ignoreParentGroups = false;
};

}  // namespace rt
