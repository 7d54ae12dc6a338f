/*
 * Maps logical positions, counted from the front, onto a circular vector through head_ and count_.
 * Pushes and pops move only these two numbers, and Grow doubles the vector when it is full.
 */
#pragma once
// A first-in first-out queue on one ring of storage: pushing at the back and popping at the
// front reuse the same slots, so a road laid and walked forever allocates nothing once the
// ring is as long as the longest stretch ahead (a deque frees and takes blocks as it goes).
#include <cstddef>
#include <iterator>
#include <vector>

template <class T>
class RingQueue {
  public:
    RingQueue() : RingQueue(256) {}
    // At least one slot is needed: indexing takes a remainder by the size, and doubling zero would
    // never grow.
    explicit RingQueue(size_t capacity) : slots_(capacity ? capacity : 1) {}

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Keeps the storage, and old values stay in their slots until overwritten.
    void clear() { head_ = count_ = 0; }

    // With 4 slots and head_ 3, index 0 is slot 3 and index 1 wraps to slot 0. The index is not
    // checked against count_.
    T& operator[](size_t i) { return slots_[(head_ + i) % slots_.size()]; }
    const T& operator[](size_t i) const { return slots_[(head_ + i) % slots_.size()]; }
    T& front() { return (*this)[0]; }
    T& back() { return (*this)[count_ - 1]; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[count_ - 1]; }

    void push_back(const T& v) {
        if (count_ == slots_.size()) Grow();
        slots_[(head_ + count_) % slots_.size()] = v;
        ++count_;
    }
    // Needs a non-empty queue, as do pop_back, front and back; count_ is unsigned and would wrap
    // below zero.
    void pop_front() {
        head_ = (head_ + 1) % slots_.size();
        --count_;
    }
    void pop_back() { --count_; }

    template <class Q, class V>
    class Iter {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = V*;
        using reference = V&;
        Iter() = default;
        Iter(Q* q, size_t i) : q_(q), i_(i) {}
        V& operator*() const { return (*q_)[i_]; }
        V* operator->() const { return &(*q_)[i_]; }
        Iter& operator++() { return ++i_, *this; }
        Iter operator++(int) { return Iter(q_, i_++); }
        Iter& operator--() { return --i_, *this; }
        // A negative step works through unsigned wrap-around: 5 plus size_t(-2) is 3.
        Iter& operator+=(difference_type n) { return i_ += size_t(n), *this; }
        Iter operator+(difference_type n) const { return Iter(q_, i_ + size_t(n)); }
        difference_type operator-(const Iter& o) const { return difference_type(i_ - o.i_); }
        // Compares positions only, so both iterators must belong to the same queue.
        bool operator==(const Iter& o) const { return i_ == o.i_; }
        bool operator!=(const Iter& o) const { return i_ != o.i_; }

      private:
        Q* q_ = nullptr;
        size_t i_ = 0;
    };
    using iterator = Iter<RingQueue, T>;
    using const_iterator = Iter<const RingQueue, const T>;
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, count_); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, count_); }

  private:
    void Grow() {
        std::vector<T> bigger(slots_.size() * 2);
        // Copying in logical order unwraps the ring, which is why head_ restarts at 0.
        for (size_t i = 0; i < count_; ++i) bigger[i] = (*this)[i];
        slots_.swap(bigger);
        head_ = 0;
    }

    std::vector<T> slots_;
    size_t head_ = 0, count_ = 0;
};
