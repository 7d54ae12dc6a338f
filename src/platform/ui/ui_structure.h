#pragma once
// A count of changes to the shape of interface trees: elements and the components that shape
// their subtree enabled or disabled, objects moved to another parent. What the pass keeps of a
// closed screen is good only while it stands still.
#include <cstdint>

#include "platform/runtime/scene_object.h"

namespace rt {

struct UiStructure {
    static void Note() { ++changes_; }
    static uint64_t Changes() { return changes_ + SceneObject::Reparents(); }

  private:
    static inline uint64_t changes_ = 0;
};

}  // namespace rt
