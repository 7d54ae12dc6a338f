#pragma once
// The popup that explains a locked item: why it is locked, its gauge, and its look (a turning
// 3D preview or a flat icon). Hidden, it is clear and lets touches through.
#include <string>

#include "economy/unlockable.h"
#include "platform/render/draw2d.h"
#include "platform/ui/graphic.h"

namespace Tobrelle::Shop {

class FillImageShop;

class DescriptionStore : public rt::Component {
  public:
    RT_COMPONENT(DescriptionStore)

    // What a flat icon looks like.
    struct Sprite {
        rt::ImageShape shape = rt::ImageShape::Rectangle;
        uint32_t glyph = 0;
        rt::draw2d::TextureId texture = 0;
    };
    static Sprite SpriteOf(const rt::RectTransform* icon);

    rt::Ref<FillImageShop> fillImageShop;
    rt::Ref<rt::Text> text;
    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<rt::Image> imageKnife;
    rt::Ref<rt::ModelPreview> ui3DObject;
    Sprite sprite;
    float fadeTime = 0.1f;

    void ShowText(const std::string& s, const RatioFill& nums, const rt::ModelPreview* preview);
    void ShowText(const std::string& s, const RatioFill& nums, const Sprite& icon);
    void Hide();
    bool shown() const { return canvasGroup && canvasGroup->alpha > 0; }

  protected:
    void Awake() override { SetHidden(); }
    void OnEnable() override { SetHidden(); }
    void OnDisable() override { SetHidden(); }

  private:
    void SetHidden();
    void Gauge(const RatioFill& nums);
    void FadeIn();
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::DescriptionStore;
