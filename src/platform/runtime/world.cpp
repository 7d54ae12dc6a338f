#include "platform/runtime/world.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace rt {

World* World::current_ = nullptr;

World::World() : scenes_(*this) {
    // Worlds nest like a stack. The destructor puts back the one remembered here, so they must be
    // destroyed in reverse order of creation.
    previous_ = current_;
    current_ = this;
    Time::clock_ = &clock_;
}

World::~World() {
    tearingDown_ = true;
    // Everything goes, survivors included, with the usual disable and destroy calls.
    while (!roots_.empty()) DestroyImmediate(roots_.back());
    for (auto& t : tasks_)
        if (t.handle) t.handle.destroy();
    tasks_.clear();
    // Newest first: a later extension may lean on an earlier one.
    while (!extensions_.empty()) extensions_.pop_back();
    current_ = previous_;
    Time::clock_ = previous_ ? &previous_->clock_ : nullptr;
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(this, std::move(name));
    SceneObject* raw = obj.get();
    // Remembers the slot in objects_ so that FreeObject can remove the object without a search.
    raw->worldIndex_ = objects_.size();
    raw->scene_ = scenes_.activeSceneIndex();
    objects_.push_back(std::move(obj));
    if (parent) {
        raw->LinkParent(parent);
        parent->children_.push_back(raw);
    } else {
        roots_.push_back(raw);
    }
    return raw;
}

SceneObject* World::CreateTemplate(std::string name) {
    SceneObject* o = CreateObject(std::move(name));
    o->template_ = true;
    return o;
}

SceneObject* World::CloneTree(const SceneObject* src, SceneObject* parent, CloneMap& map) {
    SceneObject* o = CreateObject(src->name, parent);
    o->layer = src->layer;
    // With the root off, the copied components stay asleep until Instantiate has finished wiring
    // and placing the tree.
    o->activeSelf_ = parent ? src->activeSelf_ : false;  // the root is switched on at the end
    o->transform_.SetLocalPosition(src->transform_.localPosition());
    o->transform_.SetLocalRotation(src->transform_.localRotation());
    o->transform_.SetLocalScale(src->transform_.localScale());
    // Objects and components both go into the map, so references inside the original can be
    // matched to their copies.
    map.pairs.emplace_back(src, o);
    for (auto& c : src->components_) {
        if (c->destroyed_) continue;
        std::unique_ptr<Component> copy = c->Clone();
        map.pairs.emplace_back(c.get(), copy.get());
        o->Attach(std::move(copy));  // inactive: no lifecycle yet
    }
    for (auto* ch : src->children_)
        if (!ch->destroyed_) CloneTree(ch, o, map);
    return o;
}

SceneObject* World::Instantiate(const SceneObject* original, SceneObject* parent,
                                bool worldPositionStays) {
    if (!original || original->destroyed_) return nullptr;
    CloneMap map;
    SceneObject* copy = CloneTree(original, nullptr, map);
    // Runs only once the whole tree is copied, because a component may refer to one that is cloned
    // after it.
    for (auto& [from, to] : map.pairs)
        if (auto* c = dynamic_cast<Component*>(to)) c->OnCloned(map);
    // The copy is made as a root: give it the original's world placement, which the parent
    // then keeps (worldPositionStays) or which is replaced by the original's local values.
    if (!parent || worldPositionStays) {
        copy->transform_.SetLocalPosition(original->transform_.position());
        copy->transform_.SetLocalRotation(original->transform_.rotation());
        copy->transform_.SetLocalScale(original->transform_.lossyScale());
    }
    if (parent) copy->SetParent(parent, worldPositionStays);
    // Activation comes last, so the first callbacks see the final parent, placement and
    // references.
    copy->SetActive(original->activeSelf_);
    return copy;
}

void World::Destroy(SceneObject* o) {
    if (!o || o->destroyQueued_ || o->destroyed_) return;
    // Only queued: the object stays usable until FlushDestroys at the end of the step, and asking
    // again does nothing.
    o->destroyQueued_ = true;
    destroyQueue_.emplace_back(o);
}

void World::Destroy(Component* c) {
    if (!c || c->destroyQueued_ || c->destroyed_) return;
    c->destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(c);
    if (c->object_ && c->object_->hasInterface_) ++interfaceChanges;
}

void World::DestroyImmediate(SceneObject* o) {
    if (!o || o->destroyed_) return;
    if (o->hasInterface_) ++interfaceChanges;
    const bool wasActive = o->activeInHierarchy();
    if (o->parent_) {
        auto& sib = o->parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), o));
        o->LinkParent(nullptr);
        o->transform_.Touch();
    } else {
        RemoveRoot(o);
    }
    // Disable first (the whole tree), then destroy, then free.
    if (wasActive) o->PropagateActivation(false);
    DestroyTree(o);
    FreeObject(o);
}

void World::DestroyTree(SceneObject* o) {
    // Set before any callback, so a DestroyImmediate on the same object from inside one returns at
    // once. No memory is released in this pass; FreeObject does that after the whole tree has been
    // told.
    o->destroyed_ = true;
    // Indexes: an OnDestroy may add components or children.
    for (size_t i = 0; i < o->components_.size(); ++i) {
        // The component's own address is kept because a callback that adds components can move the
        // vector's storage.
        Component* comp = o->components_[i].get();
        if (comp->destroyed_) continue;
        if (comp->live_) DisableComponent(comp);
        StopRoutinesOf(comp);
        comp->destroyed_ = true;
        // A component that never woke gets no OnDestroy.
        if (comp->awoken_) comp->OnDestroy();
        comp->MarkDead();
    }
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]) systems_[i]->OnObjectDestroyed(o);
    o->MarkDead();
    for (size_t i = 0; i < o->children_.size(); ++i) DestroyTree(o->children_[i]);
}

void World::FreeObject(SceneObject* o) {
    for (auto* ch : o->children_) {
        ch->LinkParent(nullptr);
        ch->transform_.Touch();
        FreeObject(ch);
    }
    o->children_.clear();
    // A callback may have enabled a component again after it was disabled; its list entry must not
    // outlive it. Leaving a list it is not in does nothing.
    for (auto& c : o->components_) Unlist(c.get());
    // Read only after the children are freed: each removal may move the last object, possibly this
    // one, into another slot.
    size_t idx = o->worldIndex_;
    if (idx < objects_.size() && objects_[idx].get() == o) {
        if (idx != objects_.size() - 1) {
            // Fills the gap with the last object instead of shifting the rest: freeing slot 2 of 5
            // moves slot 4 into 2, and its index is updated to match.
            std::swap(objects_[idx], objects_.back());
            objects_[idx]->worldIndex_ = idx;
        }
        objects_.pop_back();  // deletes o and its components
    }
}

void World::AddRoot(SceneObject* o) {
    roots_.push_back(o);
    if (o->hasInterface_) ++interfaceChanges;
}
void World::RemoveRoot(SceneObject* o) {
    if (o->hasInterface_) ++interfaceChanges;
    auto it = std::find(roots_.begin(), roots_.end(), o);
    if (it != roots_.end()) roots_.erase(it);
}

// Returns the first match, trying each root before its descendants. An inactive or template root
// hides its whole tree.
SceneObject* World::FindObject(std::string_view name) const {
    for (auto* r : roots_) {
        if (r->template_ || !r->activeSelf_) continue;
        if (r->name == name) return r;
        if (auto* f = r->FindDeep(name, false)) return f;
    }
    return nullptr;
}

void World::RegisterComponent(Component* c) {
    // Asked once, at registration; List and Unlist use the stored answer, so a component leaves
    // exactly the lists it joined.
    c->phases_ = c->UpdatePhases();
    // Unique and rising, so it serves both as the sort key of the update lists and as a mark of
    // what existed when a pass began.
    c->order_ = nextOrder_++;
}

// Index of the first entry whose order is not below the given one: with orders 3, 5 and 9, Find(5)
// is 1, Find(6) is 2 and Find(10) is 3, the end.
size_t World::UpdateList::Find(uint64_t order) const {
    return size_t(std::lower_bound(items.begin(), items.end(), order,
                                   [](const Entry& e, uint64_t o) { return e.order < o; }) -
                  items.begin());
}

void World::UpdateList::Join(Component* c) {
    // A newly registered component usually goes straight on the end. One enabled again returns to
    // its old place, so toggling does not alter the update order.
    const size_t at =
        items.empty() || items.back().order < c->order_ ? items.size() : Find(c->order_);
    if (at < items.size() && items[at].c == c) return;
    items.insert(items.begin() + ptrdiff_t(at), Entry{c->order_, c});
    // Tells a running RunList that its pointer and count are stale.
    ++changes;
}

void World::UpdateList::Leave(Component* c) {
    const size_t at = Find(c->order_);
    if (at == items.size() || items[at].c != c) return;
    items.erase(items.begin() + ptrdiff_t(at));
    ++changes;
}

void World::List(Component* c) {
    if (c->phases_ & Component::kUpdates) updaters_.Join(c);
    if (c->phases_ & Component::kLateUpdates) lateUpdaters_.Join(c);
}

void World::Unlist(Component* c) {
    if (c->phases_ & Component::kUpdates) updaters_.Leave(c);
    if (c->phases_ & Component::kLateUpdates) lateUpdaters_.Leave(c);
}

void World::Awaken(Component* c) {
    if (buildDepth_ > 0 || c->awoken_ || c->destroyed_) return;
    // Set before the call so that an Awake which leads back here does not run twice.
    c->awoken_ = true;
    c->Awake();
}

void World::EnableComponent(Component* c) {
    if (buildDepth_ > 0) return;  // EndBuild wakes it
    c->live_ = true;
    if (c->object_->hasInterface_) ++interfaceChanges;
    List(c);
    c->OnEnable();
    if (!c->started_ && !c->startQueued_ && c->live_) {
        c->startQueued_ = true;
        startQueue_.push_back(c);
    }
}

void World::DisableComponent(Component* c) {
    c->live_ = false;
    if (c->object_->hasInterface_) ++interfaceChanges;
    Unlist(c);
    c->OnDisable();
}

void World::RunStarts() {
    // Starts may create components; those start in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        // Cleared even if the component is then skipped, so one disabled before its turn is queued
        // again when next enabled.
        c->startQueued_ = false;
        if (c->destroyed_ || c->started_ || !c->live_) continue;
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

void World::RunUpdates(bool late) {
    if (late)
        RunList<true>(lateUpdaters_);
    else
        RunList<false>(updaters_);
}

template <bool Late>
void World::RunList(UpdateList& l) {
    // Components registered meanwhile wait for the next frame; ones enabled meanwhile run if
    // their turn is still to come (and they have started), ones disabled meanwhile do not.
    const uint64_t end = nextOrder_;
    size_t i = 0;
    for (;;) {
        // Between changes to the list, walk it straight.
        const uint32_t changes = l.changes;
        const UpdateList::Entry* items = l.items.data();
        // Orders rise through the list, so everything from the first order at or above end was
        // registered during this pass and is cut off.
        const size_t n =
            l.items.empty() || l.items.back().order < end ? l.items.size() : l.Find(end);
        for (;; ++i) {
            if (i >= n) return;
            // Copied before the call, which may move the entry or destroy the component;
            // afterwards only this number is used.
            const uint64_t order = items[i].order;
            Component* c = items[i].c;
            if (!c->started_ || c->destroyed_) continue;
            if constexpr (Late)
                c->LateUpdate();
            else
                c->Update();
            if (l.changes != changes) {
                // Resumes at the first order above the one just run. With orders 2, 4 and 7, if 4
                // disables 2 the list becomes 4 and 7, and Find(5) gives index 1, the 7; simply
                // stepping from index 1 to 2 would skip it.
                i = l.Find(order + 1);
                break;
            }
        }
    }
}

RoutineHandle World::StartRoutine(Component* owner, Routine r) {
    if (!r.valid() || !owner || owner->destroyed_ || !owner->gameObject() ||
        !owner->gameObject()->activeInHierarchy())
        return {};  // routines only run on active objects
    Task t;
    t.id = nextTaskId_++;
    t.owner = owner;
    t.ownerLife = owner->life();
    t.handle = r.Release();
    t.startedFrame = clock_.frameCount;
    owner->mayOwnRoutines_ = true;
    tasks_.push_back(std::move(t));
    RoutineHandle h{tasks_.back().id};
    ResumeTask(tasks_.back());
    return h;
}

// Runs the innermost waiting routine of a task if its wait is over. False when the task ended.
bool World::ResumeTask(Task& task) {
    // The reference passed in may dangle after the resume, so the task is found again by this id.
    const uint64_t id = task.id;
    Routine::Handle leaf = task.handle;
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (!leaf.promise().Ready()) return true;
    // While this is set, stopping the task only marks it: destroying a coroutine frame that is
    // still executing would be undefined behaviour.
    task.running = true;
    // Cleared before resuming so that a wait set during the run is not overwritten.
    leaf.promise().wait = WaitKind::None;
    leaf.resume();
    // The task list may have grown while the routine ran.
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.id == id; });
    Task& t = *it;
    t.running = false;
    if (t.cancelled || t.handle.done()) {
        // The error lives in the coroutine's promise, so it is copied out before the frame is
        // destroyed. It is rethrown only after the task is marked as ended.
        std::exception_ptr err = t.handle.promise().error;
        t.handle.destroy();
        t.handle = {};
        t.cancelled = true;
        if (err) std::rethrow_exception(err);
        return false;
    }
    return true;
}

void World::RunRoutines() {
    // Tasks added during the pass lie beyond n and are left for a later frame.
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        if (tasks_[i].cancelled || !tasks_[i].handle) continue;
        if (tasks_[i].startedFrame == clock_.frameCount) continue;  // began this frame
        if (!*tasks_[i].ownerLife) {
            // Marked only; the sweep below destroys its frame.
            tasks_[i].cancelled = true;
            continue;
        }
        ResumeTask(tasks_[i]);
    }
    // Drop finished and stopped tasks.
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](Task& t) {
                                    if (!t.cancelled || t.running) return false;
                                    if (t.handle) t.handle.destroy();
                                    return true;
                                }),
                 tasks_.end());
}

void World::StopRoutine(RoutineHandle h) {
    for (auto& t : tasks_)
        if (t.id == h.id && !t.cancelled) {
            // A routine that stops itself is only marked here, and ResumeTask destroys its frame
            // once control returns.
            t.cancelled = true;
            if (!t.running && t.handle) {
                t.handle.destroy();
                t.handle = {};
            }
        }
}

void World::StopRoutinesOf(Component* owner) {
    if (!owner->mayOwnRoutines_) return;
    owner->mayOwnRoutines_ = false;
    for (auto& t : tasks_)
        if (t.owner == owner && !t.cancelled) {
            t.cancelled = true;
            if (!t.running && t.handle) {
                t.handle.destroy();
                t.handle = {};
            }
        }
}

size_t World::runningRoutines() const {
    // Ended tasks can stay in the list until the next sweep, so the list's size would count too
    // many.
    size_t n = 0;
    for (auto& t : tasks_)
        if (!t.cancelled) ++n;
    return n;
}

void World::FlushDestroys() {
    // Component destroys first; they may queue more.
    for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
        Component* c = componentDestroyQueue_[i].get();
        if (!c || c->destroyed_) continue;
        SceneObject* o = c->object_;
        Ref<SceneObject> holder(o);  // its callbacks may take the whole object down
        if (c->live_) DisableComponent(c);
        if (!holder || c->destroyed_) continue;
        StopRoutinesOf(c);
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
        if (!holder) continue;
        c->MarkDead();
        Unlist(c);
        auto& list = o->components_;
        list.erase(std::find_if(list.begin(), list.end(),
                                [&](const std::unique_ptr<Component>& p) { return p.get() == c; }));
        if (o->hasInterface_) ++interfaceChanges;
    }
    componentDestroyQueue_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Objects freed with an ancestor earlier in the queue read as null.
        SceneObject* o = destroyQueue_[i].get();
        if (o && !o->destroyed_) DestroyImmediate(o);
    }
    destroyQueue_.clear();
}

void World::BeginBuild() {
    ++buildDepth_;
}

void World::EndBuild() {
    // Builds nest, and only the outermost end wakes anything. An end without a matching begin is
    // ignored.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // Wake everything that is active but not yet awake and enabled, in tree order.
    std::vector<Ref<SceneObject>> roots(roots_.begin(), roots_.end());
    for (auto& r : roots)
        if (r && r->activeInHierarchy()) r->PropagateActivation(true);
}

void World::DestroySceneObjects() {
    // Refs: one root's OnDestroy may take another doomed root with it.
    std::vector<Ref<SceneObject>> doomed;
    for (auto* r : roots_)
        if (!r->survives_) doomed.emplace_back(r);
    for (auto& r : doomed)
        if (r) DestroyImmediate(r.get());
}

void World::AddSystem(System* s) {
    if (s && std::find(systems_.begin(), systems_.end(), s) == systems_.end())
        systems_.push_back(s);
}

void World::RemoveSystem(System* s) {
    auto it = std::find(systems_.begin(), systems_.end(), s);
    if (it == systems_.end()) return;
    // While ticking, leave a hole so the loop does not skip the next system.
    if (tickDepth_ > 0)
        *it = nullptr;
    else
        systems_.erase(it);
}

void World::TickSystems(FramePhase p) {
    ++tickDepth_;
    // The size is read each time, so a system added during a tick also gets this phase.
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]) systems_[i]->Tick(p);
    // Ticks can nest, and an outer loop still counts on its indexes, so holes are closed only when
    // the outermost one ends.
    if (--tickDepth_ == 0) std::erase(systems_, nullptr);
}

void World::Step(double realDelta) {
    // Written as a negated comparison so that NaN, which fails every comparison, is caught along
    // with negatives.
    if (!(realDelta >= 0) || !std::isfinite(realDelta))
        realDelta = 0;  // a bad step stalls, no more
    clock_.frameCount++;
    clock_.realDelta = realDelta;
    // Capped before scaling: with a cap of 1/3 and a scale of 0.5, a 2 second hitch moves the game
    // clock by 1/6 second while the real clock moves by the full 2.
    clock_.gameDelta =
        clock_.paused ? 0.0
                      : std::min(realDelta, double(clock_.maximumDeltaTime)) * clock_.timeScale;
    clock_.realTime += realDelta;
    clock_.gameTime += clock_.gameDelta;

    TickSystems(FramePhase::Input);
    // Ahead of the updates, so a component waiting in the queue can start and get its first Update
    // in the same frame.
    RunStarts();
    RunUpdates(false);
    RunRoutines();
    TickSystems(FramePhase::Update);
    RunUpdates(true);
    TickSystems(FramePhase::LateUpdate);
    TickSystems(FramePhase::Render);
    // After rendering, so objects queued for destruction during the frame exist for all of its
    // phases.
    FlushDestroys();
    scenes_.EndOfFrame();
}

}  // namespace rt
