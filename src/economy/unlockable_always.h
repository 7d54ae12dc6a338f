#pragma once
// An item open from the start.
#include "economy/unlockable.h"

namespace Tobrelle::Shop {

class UnlockableAlways : public Unlockable {
  public:
    RT_COMPONENT(UnlockableAlways)
    bool IsUnlocked() override { return true; }
    std::string GetDescription() override { return ""; }
    // Stores the unlock; an item that was never locked is never "new".
    void Refresh() override;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::UnlockableAlways;
