#pragma once
// Dresses a bot with a character model, the next one the race controller hands out; and the
// character models themselves, loaded by their resource path ("_Characters/" + name).
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

// Character model templates by resource path; the scene builder registers them at start-up.
struct CharacterResources {
    static inline const char* const kPrefix = "_Characters/";
    static void Register(const std::string& path, rt::SceneObject* modelTemplate);
    // Null (and a log line) for an unknown path.
    static rt::SceneObject* Load(const std::string& path);
    static void Clear() { entries().clear(); }

  private:
    static std::vector<std::pair<std::string, rt::Ref<rt::SceneObject>>>& entries();
};

namespace Tobrelle::Pogward::Race {

class BotSkin : public rt::Component {
  public:
    RT_COMPONENT(BotSkin)
    BotSkin() = default;
    BotSkin(const BotSkin& o) : rt::Component(o), skinParent(o.skinParent), m_name(o.m_name) {}

    rt::Ref<rt::SceneObject> skinParent;
    std::string m_name;
    // The model path worn now; empty until dressed.
    std::string wornPath;

    // Puts on the model at `path` in place of the one worn (nothing when it is the same).
    void Wear(const std::string& path);

    void OnCloned(const rt::CloneMap& map) override { map.Remap(skinParent); }

  protected:
    void Start() override;

  private:
    rt::Routine Dress();
    rt::Ref<rt::SceneObject> model_;
    // Models taken off, switched off and kept for the next bot that wears one of them, so
    // re-dressing a field makes no new objects.
    static std::vector<std::pair<std::string, rt::Ref<rt::SceneObject>>>& spares();
};

}  // namespace Tobrelle::Pogward::Race

using Tobrelle::Pogward::Race::BotSkin;
