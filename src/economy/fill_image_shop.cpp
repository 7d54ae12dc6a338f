#include "economy/fill_image_shop.h"

#include <algorithm>
#include <string>

#include "platform/runtime/transform.h"

namespace Tobrelle::Shop {

void FillImageShop::Refresh(int num1, int num2) {
    if (textRatio) textRatio->text = std::to_string(num1) + " / " + std::to_string(num2);
    // An empty total would divide by zero; a counter past its target (or below 0, as the
    // uncounted conditions report) would draw the bar outside its track.
    const float ratio = num2 > 0 ? std::clamp(float(num1) / float(num2), 0.0f, 1.0f) : 0.0f;
    if (ImageToScale) ImageToScale->transform()->SetLocalScale({ratio, 1, 1});
}

}  // namespace Tobrelle::Shop
