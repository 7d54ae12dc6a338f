#include "platform/runtime/scene_manager.h"

#include "platform/runtime/world.h"

namespace rt {

void SceneManager::Register(int buildIndex, std::string name, Builder b) {
    for (auto& e : entries_)
        if (e.index == buildIndex) {
            e.name = std::move(name);
            e.build = std::move(b);
            return;
        }
    entries_.push_back({buildIndex, std::move(name), std::move(b)});
}

const SceneManager::Entry* SceneManager::FindEntry(int index) const {
    for (auto& e : entries_)
        if (e.index == index) return &e;
    return nullptr;
}

bool SceneManager::HasScene(int buildIndex) const {
    return FindEntry(buildIndex) != nullptr;
}

const std::string& SceneManager::activeSceneName() const {
    static const std::string none;
    const Entry* e = FindEntry(active_);
    return e ? e->name : none;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!FindEntry(buildIndex)) return;
    auto op = std::make_shared<AsyncOperation>();
    op->progress = 0.9f;
    pending_.push_back({buildIndex, op, 1});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!FindEntry(buildIndex)) {
        op->isDone = true;  // nothing to load
        return op;
    }
    pending_.push_back({buildIndex, op, 0});
    return op;
}

void SceneManager::EndOfFrame() {
    if (pending_.empty()) return;
    Pending& p = pending_.front();
    // Loading takes one frame; then the load waits at 0.9 for permission to activate.
    if (p.framesWaited == 0) {
        p.framesWaited = 1;
        p.op->progress = 0.9f;
        return;
    }
    if (!p.op->allowSceneActivation) return;
    Pending done = std::move(p);
    pending_.erase(pending_.begin());
    Activate(done.index, *done.op);
}

void SceneManager::Activate(int index, AsyncOperation& op) {
    const Entry* e = FindEntry(index);
    if (!e) {
        op.isDone = true;
        return;
    }
    world_.DestroySceneObjects();
    active_ = index;
    ++loads_;
    Builder build = e->build;  // the builder may register scenes
    {
        // The new objects wake once all of them exist (even if the builder throws).
        struct Build {
            World& w;
            explicit Build(World& world) : w(world) { w.BeginBuild(); }
            ~Build() { w.EndBuild(); }
        } scope(world_);
        build(world_);
    }
    // Done before the notice, so listeners see it done and a throwing one cannot leave it open.
    op.progress = 1.0f;
    op.isDone = true;
    sceneLoaded.Invoke(index);
}

}  // namespace rt
