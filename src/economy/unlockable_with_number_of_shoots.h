#pragma once
// An item that opens after a number of games played; it reads locked outside the game scene.
#include "economy/unlockable.h"

namespace Tobrelle::Shop {

class UnlockableWithNumberOfShoots : public Unlockable {
  public:
    RT_COMPONENT(UnlockableWithNumberOfShoots)
    bool IsUnlocked() override;
    std::string GetDescription() override;

  protected:
    std::optional<int> Counter() override;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::UnlockableWithNumberOfShoots;
