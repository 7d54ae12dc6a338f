#pragma once
// An item for a number of lost games. The game does not count them (the counter reads -1), so only
// a stored unlock opens it.
#include "economy/unlockable.h"

namespace Tobrelle::Shop {

class UnlockableWithNumberOfLose : public Unlockable {
  public:
    RT_COMPONENT(UnlockableWithNumberOfLose)
    bool IsUnlocked() override;
    std::string GetDescription() override;

  protected:
    std::optional<int> Counter() override;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::UnlockableWithNumberOfLose;
