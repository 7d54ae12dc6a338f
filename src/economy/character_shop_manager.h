#pragma once
// Dresses the ball with the selected character: the model registered at "_Characters/" + name
// becomes the only child of this object; "00 - Character" is the built-in ball drawn by
// defaultRenderer.
#include <string>

#include "level/skin_renderer.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

namespace Tobrelle::Shop {

class CharacterShopManager : public rt::Component {
  public:
    RT_COMPONENT(CharacterShopManager)
    CharacterShopManager() = default;
    CharacterShopManager(const CharacterShopManager& o)
        : rt::Component(o), defaultRenderer(o.defaultRenderer) {}

    static inline const char* const kDefault = "00 - Character";
    rt::Ref<SkinRenderer> defaultRenderer;

    void OnCharacterChange(const std::string& name);
    void OnCloned(const rt::CloneMap& m) override { m.Remap(defaultRenderer); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    rt::Routine Follow();
    bool subscribed_ = false;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::CharacterShopManager;
