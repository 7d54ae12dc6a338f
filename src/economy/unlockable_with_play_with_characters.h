#pragma once
// An item that opens once the best score reaches the target, with a text of its own.
#include "economy/unlockable.h"

namespace Tobrelle::Shop {

class UnlockableWithPlayWithCharacters : public Unlockable {
  public:
    RT_COMPONENT(UnlockableWithPlayWithCharacters)
    bool IsUnlocked() override;
    std::string GetDescription() override;

  protected:
    std::optional<int> Counter() override;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::UnlockableWithPlayWithCharacters;
