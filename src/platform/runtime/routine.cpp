#include "platform/runtime/routine.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace rt {

bool Routine::promise_type::Ready() const {
    switch (wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        // The slack absorbs the rounding of summed steps (60 x 1/60 s is not quite 1 s).
        case WaitKind::GameSeconds:
            return RoutineGameNow() >= until - 1e-9;
        case WaitKind::RealSeconds:
            return RoutineRealNow() >= until - 1e-9;
        case WaitKind::Until:
            return check(checkCtx);
    }
    return true;
}

// Coroutine frames recycle through free lists by size class (64-byte steps up to 4 KiB).
namespace {
constexpr std::size_t kStep = 64, kClasses = 64;
struct FramePool {
    std::vector<void*> free[kClasses];
};
// Never torn down: routines may still be freed while statics are being destroyed.
FramePool& Pool() {
    static FramePool* pool = new FramePool;
    return *pool;
}
std::size_t ClassOf(std::size_t n) {
    return (n + kStep - 1) / kStep;
}
}  // namespace

void* RoutineFrameAlloc(std::size_t n) {
    std::size_t c = ClassOf(n);
    if (c < kClasses) {
        auto& list = Pool().free[c];
        if (!list.empty()) {
            void* p = list.back();
            list.pop_back();
            return p;
        }
        void* p = std::malloc(c * kStep);
        if (!p) throw std::bad_alloc();
        return p;
    }
    void* p = std::malloc(n);
    if (!p) throw std::bad_alloc();
    return p;
}

void RoutineFrameFree(void* p, std::size_t n) {
    std::size_t c = ClassOf(n);
    if (c < kClasses) {
        auto& list = Pool().free[c];
        if (list.capacity() == list.size()) list.reserve(list.size() * 2 + 16);
        list.push_back(p);
        return;
    }
    std::free(p);
}

}  // namespace rt
