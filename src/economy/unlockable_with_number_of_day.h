#pragma once
// An item that opens after a number of whole days since the first start.
#include "economy/unlockable.h"

namespace Tobrelle::Shop {

class UnlockableWithNumberOfDay : public Unlockable {
  public:
    RT_COMPONENT(UnlockableWithNumberOfDay)
    bool IsUnlocked() override;
    std::string GetDescription() override;
    // Whole days since the first start.
    static int day();

  protected:
    std::optional<int> Counter() override { return day(); }
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::UnlockableWithNumberOfDay;
