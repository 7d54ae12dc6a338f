#pragma once
// A shop item: one button of a shop page, with the condition that unlocks it. The item is
// named by its scene object ("00 - Character"); its unlock and "selected once" flags are
// stored under that name. The condition classes override IsUnlocked and the texts.
#include <array>
#include <optional>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/model_preview.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Tobrelle::Shop {

class PlaceHolder;
class PriceShop;

// [counter, target] of a locked item, shown by the description popup's gauge.
using RatioFill = std::optional<std::array<int, 2>>;

class Unlockable : public rt::Component {
  public:
    RT_COMPONENT(Unlockable)

    bool use3DObject = true;
    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<rt::CanvasGroup> canvasHideButton;  // child "canvasHideButton"
    rt::Ref<rt::RectTransform> theKnife;        // child "The knife"
    rt::Ref<rt::RectTransform> checkedButton;   // child "Checked"
    rt::Ref<rt::ModelPreview> ui3DObject;       // first preview in the children
    rt::Ref<rt::Button> button;
    rt::Ref<rt::Text> textNew;  // child "Text New"
    rt::Ref<PriceShop> priceShop;
    rt::Color colorLocked = rt::Color::Black();
    rt::Color colorUnlocked = rt::Color::White();
    std::string information = "my description";
    int target = 0;

    virtual std::string GetDescription();
    // Nothing once unlocked; [counter, target] before.
    RatioFill GetRatioFillAmount();
    virtual void OnClicked();
    virtual void SetVisibility();
    virtual bool IsUnlocked();
    virtual void Refresh();
    void ActivateCheck(bool enabled);

    bool isAlreadyUnlocked() const;
    void isAlreadyUnlocked(bool v);
    bool alreadySelectedOnTime() const;
    // Setting false does nothing: a selection is never forgotten.
    void alreadySelectedOnTime(bool v);

    const std::string& itemName() const;
    // The page the item sits on (its parent's page component).
    PlaceHolder* page() const;
    bool newLabelShowing() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // The counter a locked item shows; nothing for conditions without one.
    virtual std::optional<int> Counter() { return std::nullopt; }
    // The translated text of term with "{[XXX]}" replaced by the target, or the fallback when
    // the term has no text or the lookup fails.
    std::string Translated(const std::string& term, const std::string& fallback) const;
    void ShowNewLabel(bool on);
    void ShowPrice(bool on);
    // The description popup with this item's look: its turning model, or its flat icon.
    void ShowDescription();

  private:
    void FindParts();
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::Unlockable;
