/*
 * Hides the type of a callable by building it in an aligned byte buffer and keeping two function
 * pointers made for that exact type: one calls it, the other moves or destroys it. The pointers
 * are set and cleared together, so null means the buffer holds no object. Moving and destruction
 * both go through the second pointer, which keeps exactly one live owner of the callable.
 */
#pragma once
// A callable stored in a fixed buffer inside the object: no heap, ever. Captures larger than
// the buffer do not compile, so a callback can never allocate behind our back. Move-only.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace rt {

template <class Sig, std::size_t Capacity = 48>
class InlineCallback;

template <class R, class... A, std::size_t Capacity>
class InlineCallback<R(A...), Capacity> {
  public:
    InlineCallback() = default;
    InlineCallback(std::nullptr_t) {}

    // The first condition keeps this template from capturing another InlineCallback: for a
    // non-const one it would otherwise match better than the deleted copy constructor.
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InlineCallback> &&
                                       std::is_invocable_r_v<R, D&, A...>>>
    InlineCallback(F&& f) {
        static_assert(sizeof(D) <= Capacity, "capture too large for an inline callback");
        static_assert(alignof(D) <= alignof(std::max_align_t), "capture over-aligned");
        // The move operations are noexcept, so a capture that threw while moving would end the
        // program.
        static_assert(std::is_nothrow_move_constructible_v<D>,
                      "capture must move without throwing");
        ::new (static_cast<void*>(buf_)) D(std::forward<F>(f));
        invoke_ = [](void* p, A... a) -> R { return (*static_cast<D*>(p))(std::forward<A>(a)...); };
        // With a null dst it only destroys. Otherwise it moves the callable across and then
        // destroys the source, which leaves no object behind in src.
        manage_ = [](void* dst, void* src) noexcept {
            D* s = static_cast<D*>(src);
            if (dst) ::new (dst) D(std::move(*s));
            s->~D();
        };
    }

    InlineCallback(InlineCallback&& o) noexcept { MoveFrom(o); }
    InlineCallback& operator=(InlineCallback&& o) noexcept {
        // On self-assignment Reset would destroy the callable before it could be moved.
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    InlineCallback(const InlineCallback&) = delete;
    InlineCallback& operator=(const InlineCallback&) = delete;
    ~InlineCallback() { Reset(); }

    void Reset() noexcept {
        if (manage_) manage_(nullptr, buf_);
        invoke_ = nullptr;
        manage_ = nullptr;
    }
    explicit operator bool() const { return invoke_ != nullptr; }
    // The callback must not be empty, as invoke_ is then null; test it with operator bool first.
    R operator()(A... a) { return invoke_(buf_, std::forward<A>(a)...); }

  private:
    void MoveFrom(InlineCallback& o) noexcept {
        if (!o.invoke_) return;
        o.manage_(buf_, o.buf_);
        invoke_ = o.invoke_;
        manage_ = o.manage_;
        // The object in o is already destroyed, so o must look empty or its destructor would
        // destroy it again.
        o.invoke_ = nullptr;
        o.manage_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char buf_[Capacity];
    R (*invoke_)(void*, A...) = nullptr;
    void (*manage_)(void* dst, void* src) noexcept = nullptr;
};

using TweenCallback = InlineCallback<void()>;

}  // namespace rt
