#pragma once
// Scenes by build index. A scene is a builder that creates its objects; loading one destroys
// every object of the old scene except those marked to survive loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/event.h"

namespace rt {

class World;

struct AsyncOperation {
    float progress = 0;  // 0.9 while loaded but held, 1 once active
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
  public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& w) : world_(w) {}
    void Register(int buildIndex, std::string name, Builder b);
    bool HasScene(int buildIndex) const;

    // Replaces the current scene at the end of this frame.
    void LoadScene(int buildIndex);
    // Loads in the background; activation waits while allowSceneActivation is false.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    int activeSceneIndex() const { return active_; }
    const std::string& activeSceneName() const;
    int loadCount() const { return loads_; }

    // Raised after a scene was activated and its objects were created (build index).
    Event<int> sceneLoaded;

    // Called by the world at the end of every frame.
    void EndOfFrame();

  private:
    struct Entry {
        int index;
        std::string name;
        Builder build;
    };
    struct Pending {
        int index;
        std::shared_ptr<AsyncOperation> op;
        int framesWaited = 0;
    };
    const Entry* FindEntry(int index) const;
    void Activate(int index, AsyncOperation& op);

    World& world_;
    std::vector<Entry> entries_;
    std::vector<Pending> pending_;
    int active_ = -1;
    int loads_ = 0;
};

}  // namespace rt
