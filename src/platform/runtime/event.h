#pragma once
// Ordered multicast event. Listeners are (owner, member function) pairs or free functions.
// - raise calls listeners in the order they were added; adding twice runs twice;
// - remove takes away one matching registration; unknown ones are ignored;
// - adds and removes made during a raise count from the next raise;
// - a listener whose owner object was destroyed is skipped and dropped, so lists stay
//   small across many scene reloads;
// - exceptions pass through to the raiser.
// Raising allocates nothing.
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/runtime/object.h"

namespace rt {

template <class... Args>
class Event {
  public:
    using FreeFn = void (*)(Args...);

    template <auto Method, class C>
    void AddListener(C* owner) {
        Listener l;
        l.obj = owner;
        l.tramp = &Trampoline<Method, C>;
        if constexpr (std::is_base_of_v<Object, C>)
            l.life = static_cast<const Object*>(owner)->life();
        Add(std::move(l));
    }
    void AddListener(FreeFn fn) {
        Listener l;
        l.free = fn;
        l.obj = reinterpret_cast<void*>(fn);
        l.tramp = &FreeTrampoline;
        Add(std::move(l));
    }
    template <auto Method, class C>
    void RemoveListener(C* owner) {
        Remove(owner, &Trampoline<Method, C>, nullptr);
    }
    void RemoveListener(FreeFn fn) { Remove(reinterpret_cast<void*>(fn), &FreeTrampoline, fn); }
    // Room for n listeners, so objects that subscribe when first shown do not grow it.
    void Reserve(size_t n) { list_.reserve(n); }
    void RemoveAllListeners() {
        for (auto& l : list_)
            if (!l.removed) {
                l.removed = true;
                dirty_ = true;
                l.removedAt = raiseSerial_;
            }
        if (depth_ == 0) Compact();
    }

    // Out of line: raised from many places, and inlined it would make every caller that raises
    // now and then save all its registers on each call.
    [[gnu::noinline]] void Invoke(Args... args) {
        const size_t count = list_.size();
        const unsigned long long serial = ++raiseSerial_;
        ++depth_;
        struct Guard {
            Event* e;
            ~Guard() {
                if (--e->depth_ == 0) e->Compact();
            }
        } guard{this};
        size_t i = 0;
        // Nothing removed and nobody died since the last full look: call straight through,
        // until a listener kills an object (whose listener may be further on).
        if (!dirty_ && deathsSeen_ == Object::Deaths()) {
            for (; i < count; ++i) {
                Listener& l = list_[i];
                l.tramp(l.obj, args...);
                if (deathsSeen_ != Object::Deaths()) break;
            }
            if (i == count) return;
            ++i;
        }
        const bool whole = i == 0;
        const uint64_t deaths = Object::Deaths();
        for (; i < count; ++i) {
            Listener& l = list_[i];
            // A removal made during a raise still lets the raises that began before it run.
            if (l.removed && serial > l.removedAt) continue;
            if (l.life && !*l.life) {
                l.removed = true;
                l.removedAt = 0;
                dirty_ = true;
                continue;
            }
            l.tramp(l.obj, args...);
        }
        // Every listener was looked at after the deaths counted then.
        if (whole) deathsSeen_ = deaths;
    }

    void operator()(Args... args) { Invoke(args...); }

    // Live registrations (destroyed owners and pending removals not counted).
    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& l : list_)
            if (!l.removed && !(l.life && !*l.life)) ++n;
        return n;
    }
    size_t StoredCount() const { return list_.size(); }
    size_t StoredCapacity() const { return list_.capacity(); }

  private:
    struct Listener {
        void* obj = nullptr;
        void (*tramp)(void*, Args...) = nullptr;
        FreeFn free = nullptr;
        std::shared_ptr<bool> life;
        bool removed = false;
        unsigned long long removedAt = 0;  // newest raise serial when it was removed
    };

    template <auto Method, class C>
    static void Trampoline(void* o, Args... a) {
        (static_cast<C*>(o)->*Method)(a...);
    }
    static void FreeTrampoline(void* f, Args... a) { reinterpret_cast<FreeFn>(f)(a...); }

    void Add(Listener&& l) {
        if (depth_ == 0) DropDead();
        if (l.life && !*l.life) dirty_ = true;
        list_.push_back(std::move(l));
    }
    void Remove(void* obj, void (*tramp)(void*, Args...), FreeFn fn) {
        for (auto& l : list_) {
            // A dead owner's slot may share its address with a new owner: never match it.
            if (l.removed || (l.life && !*l.life)) continue;
            if (l.obj == obj && l.tramp == tramp && l.free == fn) {
                l.removed = true;
                dirty_ = true;
                l.removedAt = raiseSerial_;
                break;
            }
        }
        if (depth_ == 0) Compact();
    }
    void DropDead() {
        for (auto& l : list_)
            if (l.life && !*l.life) l.removed = dirty_ = true;
        Compact();
    }
    void Compact() {
        if (!dirty_) return;
        dirty_ = false;
        size_t w = 0;
        for (size_t r = 0; r < list_.size(); ++r) {
            if (list_[r].removed) continue;
            if (w != r) list_[w] = std::move(list_[r]);
            ++w;
        }
        list_.resize(w);
    }

    std::vector<Listener> list_;
    int depth_ = 0;
    unsigned long long raiseSerial_ = 0;
    bool dirty_ = false;       // some entry is marked removed
    uint64_t deathsSeen_ = 0;  // Object::Deaths() when every listener was last checked
};

}  // namespace rt
