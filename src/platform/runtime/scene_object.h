#pragma once
// A node of the scene tree: name, layer, activation, parent and children, a transform and
// components. The world owns every scene object; code holds raw pointers only for the
// length of a call and Ref<T> beyond it.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/transform.h"

namespace rt {

class World;

class SceneObject : public Object {
  public:
    SceneObject(World* world, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    int layer = 0;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // It or an object below it holds an interface element (never taken back): only changes
    // to such objects can change what the interface pass lays out.
    bool hasInterface() const { return hasInterface_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    SceneObject* GetChild(int i) const { return children_.at(size_t(i)); }
    // worldPositionStays keeps the world placement; otherwise the local values are kept.
    void SetParent(SceneObject* p, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    SceneObject* root();

    // Direct child by name, or a path "a/b/c" below this object (inactive ones included).
    SceneObject* Find(std::string_view path) const;
    // First object named so in the whole subtree, this one excluded.
    SceneObject* FindDeep(std::string_view name, bool includeInactive = true) const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_same_v<decltype(&T::UpdatePhases), unsigned (T::*)() const>,
                      "write RT_COMPONENT(ClassName) in the component class");
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // The same for a final class, by comparing types instead of casting (for hot paths).
    template <class T>
    T* GetComponentExact() const {
        static_assert(std::is_final_v<T>);
        for (auto& c : components_) {
            const Component& comp = *c;  // typeid of a plain reference: no call in its operand
            if (!comp.destroyed_ && typeid(comp) == typeid(T)) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (includeInactive || ch->activeSelf())
                if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* ch : children_)
            if (includeInactive || ch->activeSelf())
                ch->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Keep this object's tree when another scene is loaded.
    void DontDestroyOnLoad();
    bool survivesLoads() const;
    bool isTemplate() const;
    int sceneIndex() const { return root_scene_index(); }

  private:
    friend class World;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    int root_scene_index() const;
    void PropagateActivation(bool becameActive);
    // Every change of parent goes through here, so the transform knows its parent's.
    void LinkParent(SceneObject* p) {
        parent_ = p;
        transform_.parent_ = p ? &p->transform_ : nullptr;
        if (hasInterface_ && p) p->MarkInterface();
    }
    // Marked with every object above it; a marked object's ancestors are all marked.
    void MarkInterface() {
        for (SceneObject* o = this; o && !o->hasInterface_; o = o->parent_) o->hasInterface_ = true;
    }

    World* world_;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool survives_ = false;
    bool template_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    bool hasInterface_ = false;
    int scene_ = -1;
    size_t worldIndex_ = 0;  // slot in the world's object list
};

// Old-to-new pointers of one template copy.
struct CloneMap {
    std::vector<std::pair<const Object*, Object*>> pairs;
    Object* Find(const Object* old) const {
        for (auto& p : pairs)
            if (p.first == old) return p.second;
        return nullptr;
    }
    // Points r at the copy when it pointed into the template; otherwise leaves it alone.
    template <class T>
    void Remap(Ref<T>& r) const {
        if (Object* n = Find(r.raw())) r.Reset(static_cast<T*>(static_cast<Object*>(n)));
    }
    template <class T>
    void Remap(T*& p) const {
        if (Object* n = Find(p)) p = static_cast<T*>(n);
    }
    // Transforms are not objects of their own: follow their scene object.
    void Remap(Transform*& t) const {
        if (!t) return;
        if (Object* n = Find(t->owner())) t = &static_cast<SceneObject*>(n)->transform();
    }
};

}  // namespace rt
