#pragma once
// The count of new shop items on the menu's shop button; hidden while there is none.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace Tobrelle::Shop {

class BadgeIcon : public rt::Component {
  public:
    RT_COMPONENT(BadgeIcon)
    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<rt::Text> textNumBadge;

    void Refresh();
    int count() const { return count_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    int count_ = 0;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::BadgeIcon;
