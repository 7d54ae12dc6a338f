#pragma once
// Base of everything the world owns (scene objects, components). Each carries a shared
// life flag so handles and listeners can tell, without dangling, that it is gone, and a
// creation serial that is never reused (a freed object's address may be).
#include <cstdint>
#include <memory>

namespace rt {

class Object {
  public:
    Object() : life_(std::make_shared<bool>(true)), serial_(++lastSerial_) {}
    Object(const Object&) : life_(std::make_shared<bool>(true)), serial_(++lastSerial_) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { MarkDead(); }

    bool alive() const { return *life_; }
    const std::shared_ptr<bool>& life() const { return life_; }
    // 1 for the first object made, then counting up; a copy is a new object.
    uint64_t serial() const { return serial_; }
    // Goes up whenever an object dies: a list of listeners unchanged since its last look
    // holds no dead one.
    static uint64_t Deaths() { return deaths_; }

  protected:
    void MarkDead() {
        *life_ = false;
        ++deaths_;
    }

  private:
    std::shared_ptr<bool> life_;
    uint64_t serial_;
    static inline uint64_t lastSerial_ = 0;
    static inline uint64_t deaths_ = 0;
};

// A handle that reads as null once its target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.raw()), life_(o.life_token()) {}

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p)
            life_ = static_cast<const Object*>(p)->life();
        else
            life_.reset();
    }
    T* get() const { return (ptr_ && life_ && *life_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    // The pointer it was made with, dead or alive (for remapping template copies).
    T* raw() const { return ptr_; }
    const std::shared_ptr<bool>& life_token() const { return life_; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> life_;
};

}  // namespace rt
