#pragma once
// An item for levels won in a row. The game does not count them (the counter reads -1), so only a
// stored unlock opens it.
#include "economy/unlockable.h"

namespace Tobrelle::Shop {

class UnlockableWithPlayXLevelsWithoutLose : public Unlockable {
  public:
    RT_COMPONENT(UnlockableWithPlayXLevelsWithoutLose)
    bool IsUnlocked() override;
    std::string GetDescription() override;

  protected:
    std::optional<int> Counter() override;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::UnlockableWithPlayXLevelsWithoutLose;
