#include "race/bot_skin.h"

#include "platform/runtime/world.h"
#include "platform/services/log.h"
#include "race/race_manager.h"

std::vector<std::pair<std::string, rt::Ref<rt::SceneObject>>>& CharacterResources::entries() {
    static std::vector<std::pair<std::string, rt::Ref<rt::SceneObject>>> list;
    return list;
}

void CharacterResources::Register(const std::string& path, rt::SceneObject* modelTemplate) {
    for (auto& [p, t] : entries())
        if (p == path) {
            t.Reset(modelTemplate);
            return;
        }
    entries().emplace_back(path, modelTemplate);
}

rt::SceneObject* CharacterResources::Load(const std::string& path) {
    // An entry whose reference is empty is passed over and ends in the warning like an unknown
    // path.
    for (auto& [p, t] : entries())
        if (p == path && t) return t.get();
    rt::log::Warning("no character model at \"" + path + "\"");
    return nullptr;
}

namespace Tobrelle::Pogward::Race {

void BotSkin::Start() {
    StartRoutine(Dress());
}

// A pooled bot keeps the model it was dressed with, unless the race field gives it another
// (its model was the player's own or another racer's).
rt::Routine BotSkin::Dress() {
    while (!RaceManager::instance) co_await rt::NextFrame();
    if (wornPath.empty()) Wear(RaceManager::instance->GetSkinPath());
    gameObject()->name = gameObject()->name + " - " + m_name;
}

std::vector<std::pair<std::string, rt::Ref<rt::SceneObject>>>& BotSkin::spares() {
    static std::vector<std::pair<std::string, rt::Ref<rt::SceneObject>>> list;
    return list;
}

void BotSkin::Wear(const std::string& path) {
    if (path == wornPath && model_) return;
    auto& kept = spares();
    // Spares die with the bot they were left under (a scene unload).
    std::erase_if(kept, [](const auto& e) { return !e.second; });
    rt::SceneObject* m = nullptr;
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->first == path) {
            m = it->second.get();
            kept.erase(it);
            break;
        }
    if (!m) {
        rt::SceneObject* model = CharacterResources::Load(path);
        if (!model) return;
        m = world().Instantiate(model, skinParent ? skinParent.get() : gameObject());
    }
    if (rt::SceneObject* old = model_.get()) {
        old->SetActive(false);
        kept.emplace_back(wornPath, old);
    }
    rt::SceneObject* parent = skinParent ? skinParent.get() : gameObject();
    if (m->parent() != parent) m->SetParent(parent, false);
    m->transform().SetLocalScale(rt::Vec3::One());
    const rt::Vec3 at = parent->transform().position();
    m->transform().SetPosition({at.x, m->transform().position().y, at.z});
    m->SetActive(true);
    model_.Reset(m);
    wornPath = path;
}

}  // namespace Tobrelle::Pogward::Race
