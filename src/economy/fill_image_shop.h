#pragma once
// A progress gauge: "unlocked / total" and a bar scaled on x by their ratio.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Tobrelle::Shop {

class FillImageShop : public rt::Component {
  public:
    RT_COMPONENT(FillImageShop)

    rt::Ref<rt::SceneObject> unlockablesParent;
    rt::Ref<rt::RectTransform> ImageToScale;
    rt::Ref<rt::Text> textRatio;

    // A total of 0 shows "0 / 0" and an empty bar; the ratio is kept within 0..1.
    void Refresh(int num1, int num2);
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::FillImageShop;
