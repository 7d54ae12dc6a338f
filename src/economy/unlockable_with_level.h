#pragma once
// An item that opens once the best score reaches the target.
#include "economy/unlockable.h"

namespace Tobrelle::Shop {

class UnlockableWithLevel : public Unlockable {
  public:
    RT_COMPONENT(UnlockableWithLevel)
    bool IsUnlocked() override;
    std::string GetDescription() override;

  protected:
    std::optional<int> Counter() override;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::UnlockableWithLevel;
