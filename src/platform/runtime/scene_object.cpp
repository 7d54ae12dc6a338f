#include "platform/runtime/scene_object.h"

#include <algorithm>

#include "platform/runtime/world.h"

namespace rt {

SceneObject::SceneObject(World* world, std::string n)
    : name(std::move(n)), world_(world), transform_(this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    const SceneObject* o = this;
    for (; o; o = o->parent_) {
        if (!o->activeSelf_ || o->destroyed_) return false;
        // The template mark counts only on the root: everything below a template reads as
        // inactive, even with its own activeSelf_ set.
        if (!o->parent_ && o->template_) return false;
    }
    return true;
}

void SceneObject::SetActive(bool on) {
    if (activeSelf_ == on || destroyed_) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    if (hasInterface_) ++interfaceChanges;
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

void SceneObject::PropagateActivation(bool becameActive) {
    // By index and with the size read each turn, since a callback may add components and move the
    // vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (becameActive) {
            if (!activeInHierarchy()) return;  // a callback switched us off again
            world_->Awaken(c);
            if (c->enabled_ && !c->live_ && !c->destroyed_) world_->EnableComponent(c);
        } else {
            if (c->live_) world_->DisableComponent(c);
            world_->StopRoutinesOf(c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        // An OnEnable may have switched this object off again meanwhile.
        if (becameActive && !activeInHierarchy()) return;
        SceneObject* ch = children_[i];
        // Switching off also reaches a child that a callback above just switched off itself:
        // its components are still live and must hear OnDisable.
        if (ch->activeSelf_ || !becameActive) ch->PropagateActivation(becameActive);
    }
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void SceneObject::SetParent(SceneObject* p, bool worldPositionStays) {
    if (p == parent_ || p == this || destroyed_ || (p && p->destroyed_)) return;
    for (SceneObject* a = p; a; a = a->parent_)
        if (a == this) return;  // would make a cycle
    bool was = activeInHierarchy();
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    } else {
        world_->RemoveRoot(this);
    }
    LinkParent(p);
    if (hasInterface_) ++interfaceChanges;
    transform_.Touch();
    if (p)
        p->children_.push_back(this);
    else
        world_->AddRoot(this);
    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        Vec3 ps = p ? p->transform_.lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

int SceneObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : int(it - list.begin());
}

void SceneObject::SetSiblingIndex(int i) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    size_t at = std::min(size_t(std::max(i, 0)), list.size());
    list.insert(list.begin() + long(at), this);
    if (hasInterface_) ++interfaceChanges;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto* ch : cur->children_)
            if (!ch->destroyed_ && ch->name == part) {
                next = ch;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Still at the start means the path was empty, which gives null, not this object.
    return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

SceneObject* SceneObject::FindDeep(std::string_view n, bool includeInactive) const {
    for (auto* ch : children_) {
        if (ch->destroyed_ || (!includeInactive && !ch->activeSelf_)) continue;
        if (ch->name == n) return ch;
        // Depth first: a match below an earlier child wins over a later sibling.
        if (auto* f = ch->FindDeep(n, includeInactive)) return f;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    if (raw->placesInterface_) MarkInterface();
    if (hasInterface_) ++interfaceChanges;
    world_->RegisterComponent(raw);
    if (activeInHierarchy()) {
        world_->Awaken(raw);
        if (raw->enabled_ && !raw->live_ && !raw->destroyed_ && activeInHierarchy())
            world_->EnableComponent(raw);
    }
}

void SceneObject::DontDestroyOnLoad() {
    // Marks the root, so the whole tree is kept, not just this branch.
    root()->survives_ = true;
}

bool SceneObject::survivesLoads() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->survives_;
}

bool SceneObject::isTemplate() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->template_;
}

int SceneObject::root_scene_index() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

}  // namespace rt
