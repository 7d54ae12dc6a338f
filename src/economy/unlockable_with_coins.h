#pragma once
// An item bought with diamonds: a click buys it when the balance covers the price, else explains
// the price.
#include "economy/unlockable.h"

namespace Tobrelle::Shop {

class UnlockableWithCoins : public Unlockable {
  public:
    RT_COMPONENT(UnlockableWithCoins)
    bool IsUnlocked() override { return isAlreadyUnlocked(); }
    std::string GetDescription() override;
    void OnClicked() override;
    void SetVisibility() override;

  protected:
    void OnEnable() override;
    std::optional<int> Counter() override;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::UnlockableWithCoins;
