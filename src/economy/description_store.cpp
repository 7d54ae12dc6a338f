#include "economy/description_store.h"

#include "economy/fill_image_shop.h"
#include "platform/tween/shortcuts.h"

namespace Tobrelle::Shop {

DescriptionStore::Sprite DescriptionStore::SpriteOf(const rt::RectTransform* icon) {
    Sprite s;
    if (const auto* im = icon ? icon->gameObject()->GetComponent<rt::Image>() : nullptr) {
        s.shape = im->shape;
        s.glyph = im->glyph;
        s.texture = im->texture;
    }
    return s;
}

void DescriptionStore::SetHidden() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksTouches = false;
}

void DescriptionStore::Gauge(const RatioFill& nums) {
    if (!fillImageShop) return;
    // No numbers means no gauge: the whole bar is hidden instead of showing an empty ratio.
    fillImageShop->gameObject()->SetActive(nums.has_value());
    if (nums) fillImageShop->Refresh((*nums)[0], (*nums)[1]);
}

void DescriptionStore::FadeIn() {
    if (!canvasGroup) return;
    // A fade-out still running would keep pulling alpha down against the new fade, so it goes
    // first. SetHidden then restarts from clear, even when the popup was already showing.
    rt::DOKill(canvasGroup.get());
    SetHidden();
    rt::CanvasGroup* g = canvasGroup.get();
    // Touches come back only on completion, so a half-faded popup takes none.
    rt::DOFloat(g, &g->alpha, 1, fadeTime).SetEase(rt::Ease::Linear).SetRealClock().OnComplete([g] {
        g->alpha = 1;
        g->interactable = true;
        g->blocksTouches = true;
    });
}

void DescriptionStore::ShowText(const std::string& s, const RatioFill& nums,
                                const rt::ModelPreview* preview) {
    Gauge(nums);
    if (text) text->text = s;
    if (imageKnife) imageKnife->gameObject()->SetActive(false);
    if (ui3DObject) {
        ui3DObject->gameObject()->SetActive(true);
        ui3DObject->SetModel(preview ? preview->model.get() : nullptr);
    }
    FadeIn();
}

void DescriptionStore::ShowText(const std::string& s, const RatioFill& nums, const Sprite& icon) {
    Gauge(nums);
    if (text) text->text = s;
    sprite = icon;
    if (imageKnife) {
        // The model form switched it off.
        imageKnife->gameObject()->SetActive(true);
        imageKnife->shape = icon.shape;
        imageKnife->glyph = icon.glyph;
        imageKnife->texture = icon.texture;
    }
    if (ui3DObject) ui3DObject->gameObject()->SetActive(false);
    FadeIn();
}

void DescriptionStore::Hide() {
    if (!canvasGroup) return;
    rt::DOKill(canvasGroup.get());
    // Touches go off at once, ahead of the fade, so the fading popup no longer blocks what lies
    // under it.
    canvasGroup->interactable = false;
    canvasGroup->blocksTouches = false;
    rt::CanvasGroup* g = canvasGroup.get();
    rt::DOFloat(g, &g->alpha, 0, fadeTime).SetEase(rt::Ease::Linear).SetRealClock().OnComplete([g] {
        g->alpha = 0;
    });
}

}  // namespace Tobrelle::Shop
