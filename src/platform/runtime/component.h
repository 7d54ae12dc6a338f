#pragma once
// Behaviour attached to a scene object. Lifecycle, in the order the world calls it:
//   Awake     once, when the object is first active in the hierarchy (or at once if it is)
//   OnEnable  each time it becomes enabled and active
//   Start     once, before its first Update
//   Update / LateUpdate every frame while enabled and active
//   OnDisable each time it stops being enabled and active
//   OnDestroy once, when it is destroyed (at the end of the frame that asked for it)
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace rt {

class SceneObject;
class Transform;
class World;
struct CloneMap;

class Component : public Object {
  public:
    Component() = default;
    // Copies keep the values of a template's component but none of its runtime state.
    Component(const Component& o)
        : Object(o), placesInterface_(o.placesInterface_), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    SceneObject* gameObject() const { return object_; }
    Transform* transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine r);
    void StopRoutine(RoutineHandle h);
    void StopAllRoutines();

    // Deep copy for templates; write RT_COMPONENT(ClassName) in the class to get one.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a template copy: turn references into the template into references into the copy.
    virtual void OnCloned(const CloneMap&) {}

    // Which of Update and LateUpdate the class overrides (RT_COMPONENT works it out): the world
    // only visits those. A class without the macro is visited in both.
    static constexpr unsigned kUpdates = 1, kLateUpdates = 2;
    virtual unsigned UpdatePhases() const { return kUpdates | kLateUpdates; }

  protected:
    // Set by interface elements: their object and those above it take part in the
    // interface pass (SceneObject::hasInterface).
    bool placesInterface_ = false;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class SceneObject;
    friend class World;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    // Set when a routine starts, cleared once all of them are stopped: switching off one of the
    // many components that never run one costs no walk over the routine list.
    bool mayOwnRoutines_ = false;
    uint8_t phases_ = 0;  // UpdatePhases(), read once at registration
    uint64_t order_ = 0;  // registration order in its world: the update order
};

// Named through Type, a member not overridden below Component keeps Component's type.
#define RT_COMPONENT(Type)                                                                         \
    std::unique_ptr<::rt::Component> Clone() const override {                                      \
        return std::make_unique<Type>(*this);                                                      \
    }                                                                                              \
    unsigned UpdatePhases() const override {                                                       \
        using RtBaseHook = void (::rt::Component::*)();                                            \
        return (std::is_same_v<decltype(&Type::Update), RtBaseHook> ? 0u                           \
                                                                    : ::rt::Component::kUpdates) | \
               (std::is_same_v<decltype(&Type::LateUpdate), RtBaseHook>                            \
                    ? 0u                                                                           \
                    : ::rt::Component::kLateUpdates);                                              \
    }

}  // namespace rt
