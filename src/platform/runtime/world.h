#pragma once
// The world: every scene object, the frame loop, clocks, routines, scenes and the systems
// (tweens, input, physics, rendering) that hook into the frame. One world is current at a
// time; tests make a fresh one each.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/routine.h"
#include "platform/runtime/scene_manager.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"

namespace rt {

// Where a system runs within a frame.
enum class FramePhase {
    Input,       // before Start and Update: gestures are delivered
    Update,      // after components' Update and routines: tweens
    LateUpdate,  // after LateUpdate
    Render,      // last: draw
};

// A system must RemoveSystem itself before it is destroyed; the world notifies it up to and
// including its own teardown.
class System {
  public:
    virtual ~System() = default;
    virtual void Tick(FramePhase phase) = 0;
    // Called when an object is about to be destroyed (drop anything that points at it).
    virtual void OnObjectDestroyed(SceneObject*) {}
};

// Per-world state of a subsystem (physics, input): made on first use, freed with its world.
class WorldExtension {
  public:
    virtual ~WorldExtension() = default;
};

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }
    static World& Get() { return *current_; }

    // Objects
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // An inactive, never-updated object tree to copy from.
    SceneObject* CreateTemplate(std::string name);
    SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr,
                             bool worldPositionStays = false);
    // Objects made between these wake (Awake, OnEnable) together at EndBuild, once every
    // component exists and the builder has set their fields. Scene builders run inside one.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Deferred to the end of the frame.
    void Destroy(SceneObject* o);
    void Destroy(Component* c);
    void DestroyImmediate(SceneObject* o);
    // First root-level or nested active object with this name.
    SceneObject* FindObject(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* r : roots_)
            if (!r->isTemplate())
                if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<SceneObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // Frame loop: one frame with this real step.
    void Step(double realDelta);
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    SceneManager& scenes() { return scenes_; }

    void AddSystem(System* s);
    void RemoveSystem(System* s);

    // Routines (used by Component)
    RoutineHandle StartRoutine(Component* owner, Routine r);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(Component* owner);
    size_t runningRoutines() const;

    // The world's instance of T (a WorldExtension built from World&), made on first use and
    // destroyed after every object of the world is gone.
    template <class T>
    T& Extension() {
        if (T* t = FindExtension<T>()) return *t;
        extensions_.emplace_back(ExtensionKey<T>(), std::make_unique<T>(*this));
        return static_cast<T&>(*extensions_.back().second);
    }
    template <class T>
    T* FindExtension() const {
        for (auto& e : extensions_)
            if (e.first == ExtensionKey<T>()) return static_cast<T*>(e.second.get());
        return nullptr;
    }

    // Application-level notices (pause, focus, quit) for whoever cares.
    Event<bool> onApplicationPause;
    Event<bool> onApplicationFocus;
    Event<> onApplicationQuit;
    bool quitRequested = false;
    void Quit() { quitRequested = true; }

    // Interface transforms whose placement alone changed since the interface pass last took
    // them (a wobbling icon): it places just those again. Past the cap it counts as a change
    // of everything (interfaceChanges).
    static constexpr int kMaxInterfaceMoves = 32;
    void NoteInterfaceMove(Transform* t) {
        if (interfaceMoveCount_ > 0 && interfaceMoves_[interfaceMoveCount_ - 1] == t) return;
        if (interfaceMoveCount_ < kMaxInterfaceMoves)
            interfaceMoves_[interfaceMoveCount_++] = t;
        else
            ++interfaceChanges;
    }
    Transform* const* interfaceMoves() const { return interfaceMoves_; }
    int interfaceMoveCount() const { return interfaceMoveCount_; }
    void ClearInterfaceMoves() { interfaceMoveCount_ = 0; }

  private:
    friend class SceneObject;
    friend class Component;
    Transform* interfaceMoves_[kMaxInterfaceMoves] = {};
    int interfaceMoveCount_ = 0;
    friend class SceneManager;

    struct Task {
        uint64_t id;
        Component* owner;
        std::shared_ptr<bool> ownerLife;
        Routine::Handle handle;
        bool cancelled = false;
        bool running = false;
        long long startedFrame = 0;
    };

    void RegisterComponent(Component* c);
    void Awaken(Component* c);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void RunStarts();
    void RunUpdates(bool late);
    void RunRoutines();
    bool ResumeTask(Task& t);
    void FlushDestroys();
    void DestroyTree(SceneObject* o);
    void FreeObject(SceneObject* o);
    void AddRoot(SceneObject* o);
    void RemoveRoot(SceneObject* o);
    void DestroySceneObjects();  // everything that does not survive loads
    void TickSystems(FramePhase p);
    SceneObject* CloneTree(const SceneObject* src, SceneObject* parent, CloneMap& map);

    template <class T>
    static const void* ExtensionKey() {
        static const char key = 0;
        return &key;
    }

    static World* current_;
    World* previous_ = nullptr;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    // The live (enabled and active) components whose class overrides Update / LateUpdate, in
    // registration order: a component joins on enable and leaves on disable, so a frame walks
    // only those, however many pooled ones sleep.
    struct UpdateList {
        struct Entry {
            uint64_t order;
            Component* c;
        };
        std::vector<Entry> items;
        uint32_t changes = 0;               // bumped on every join and leave
        size_t Find(uint64_t order) const;  // first entry at or after this order
        void Join(Component* c);
        void Leave(Component* c);
    };
    void List(Component* c);
    void Unlist(Component* c);
    UpdateList updaters_, lateUpdaters_;
    template <bool Late>
    void RunList(UpdateList& l);
    uint64_t nextOrder_ = 0;
    std::vector<Ref<Component>> startQueue_;  // Refs: a queued one may be freed first
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Task> tasks_;
    std::vector<System*> systems_;
    uint64_t nextTaskId_ = 1;
    int buildDepth_ = 0;
    bool tearingDown_ = false;
    int tickDepth_ = 0;
    Clock clock_;
    SceneManager scenes_;
    std::vector<std::pair<const void*, std::unique_ptr<WorldExtension>>> extensions_;
};

}  // namespace rt
