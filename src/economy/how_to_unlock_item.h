#pragma once
// Holder of the short "how to unlock" line on a locked item's veil; no behaviour.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/text.h"

namespace Tobrelle::Shop {

class HowToUnlockItem : public rt::Component {
  public:
    RT_COMPONENT(HowToUnlockItem)
    rt::Ref<rt::Text> text;
    void OnCloned(const rt::CloneMap& m) override { m.Remap(text); }
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::HowToUnlockItem;
