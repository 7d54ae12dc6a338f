#include "economy/force_position_button_select_shop.h"

#include "platform/runtime/scene_object.h"
#include "platform/runtime/transform.h"
#include "platform/ui/rect_transform.h"

namespace Tobrelle::Shop {

void ForcePositionButtonSelectShop::Pin() {
    if (auto* r = gameObject()->GetComponent<rt::RectTransform>())
        r->SetAnchoredPosition({0, 0});
    else
        transform()->SetLocalPosition({0, 0, 0});
}

}  // namespace Tobrelle::Shop
