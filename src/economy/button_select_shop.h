#pragma once
// A tab of the shop: shows its page in the scrolling view, scrolled to the top.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Tobrelle::Shop {

class PlaceHolder;
class StoreManager;

class ButtonSelectShop : public rt::Component {
  public:
    RT_COMPONENT(ButtonSelectShop)

    rt::Ref<StoreManager> storeManager;
    rt::Color colorSelected{0, 1, 0, 1};
    rt::Color colorNotSelected = rt::Color::White();
    rt::Ref<rt::ScrollView> scrollRect;
    std::vector<rt::Ref<PlaceHolder>> placeHolders;
    rt::Ref<rt::Text> text;
    // The tab's wiring: its page number and the tabs it greys out when pressed.
    int buttonNumber = 0;
    std::vector<rt::Ref<ButtonSelectShop>> otherTabs;

    void OnClicked(int buttonNumber);
    void SetSelected();
    void SetNotSelected();
    // Runs every listener of the tab's click, as a tap would.
    void SimulateOnClicked();
    void OnTabClicked();

  protected:
    void Awake() override;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::ButtonSelectShop;
