/*
 * Holds the references to the platform's skin holder and to the pulse's renderer, and takes the
 * colour anew at each enable, so a later change of the disc's colour shows from the next enable
 * on.
 */
#pragma once
// Tints a platform's jump pulse with the platform's colour, faint.
#include "level/skin_renderer.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

namespace Tobrelle::Shop {

class PlatformShopManager;

class JumpEffectColor : public rt::Component {
  public:
    RT_COMPONENT(JumpEffectColor)
    JumpEffectColor() = default;
    JumpEffectColor(const JumpEffectColor& o)
        : rt::Component(o),
          platformShopManager(o.platformShopManager),
          myMeshRenderer(o.myMeshRenderer) {}

    // About 0.30 opacity.
    static constexpr float kAlpha = 77.0f / 255.0f;
    rt::Ref<PlatformShopManager> platformShopManager;
    rt::Ref<SkinRenderer> myMeshRenderer;

    void OnCloned(const rt::CloneMap& m) override;

  protected:
    void OnEnable() override;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::JumpEffectColor;
