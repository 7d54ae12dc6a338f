#pragma once
// Timed routines: C++20 coroutines owned by a component and stepped by the world once a frame.
//
//   Routine Blink() {
//       co_await NextFrame();
//       co_await WaitSeconds(0.5f);        // game clock
//       co_await WaitRealSeconds(1.0f);    // ignores the time scale
//       co_await WaitUntil([&] { return done; });
//       co_await OtherRoutine();           // runs it to the end first
//   }
//
// Coroutine frames come from a recycling pool, so starting routines in play allocates nothing
// once the pool has warmed up.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace rt {

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, Until };

void* RoutineFrameAlloc(std::size_t n);
void RoutineFrameFree(void* p, std::size_t n);
double RoutineGameNow();
double RoutineRealNow();

class Routine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        bool (*check)(void*) = nullptr;
        void* checkCtx = nullptr;
        std::coroutine_handle<promise_type> child;   // routine this one is awaiting
        std::coroutine_handle<promise_type> parent;  // routine awaiting this one
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto p = h.promise().parent;
                if (p) {
                    p.promise().child = {};
                    return p;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        static void* operator new(std::size_t n) { return RoutineFrameAlloc(n); }
        static void operator delete(void* p, std::size_t n) { RoutineFrameFree(p, n); }

        // True when this routine's wait is over (it has no child running).
        bool Ready() const;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle Release() { return std::exchange(h_, {}); }
    bool valid() const { return bool(h_); }

    // Awaiting a routine starts it at once and resumes the caller when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        caller.promise().child = h_;
        caller.promise().wait = WaitKind::None;
        h_.promise().parent = caller;
        return h_;
    }
    void await_resume() {
        if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
    }

  private:
    Handle h_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::GameSeconds;
        h.promise().until = RoutineGameNow() + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealSeconds;
        h.promise().until = RoutineRealNow() + seconds;
    }
    void await_resume() const noexcept {}
};

template <class Pred>
struct WaitUntilAwaiter {
    Pred pred;
    static bool Check(void* self) { return static_cast<WaitUntilAwaiter*>(self)->pred(); }
    bool await_ready() { return pred(); }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = WaitKind::Until;
        h.promise().check = &Check;
        h.promise().checkCtx = this;
    }
    void await_resume() const noexcept {}
};
template <class Pred>
WaitUntilAwaiter<Pred> WaitUntil(Pred p) {
    return WaitUntilAwaiter<Pred>{std::move(p)};
}

// Identifies one started routine so it can be stopped alone.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace rt
