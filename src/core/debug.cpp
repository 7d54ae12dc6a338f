#include "core/debug.h"

#include <cstdio>
#include <stdexcept>

#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"

void Debug::Awake() {
    if (instance && instance != this && instance->alive()) {
        world().Destroy(gameObject());  // the first flag object keeps its cohort flags
        return;
    }
    instance = this;
    gameObject()->DontDestroyOnLoad();
}

void Debug::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Debug::LogError(const std::string& s) {
    rt::log::Error(s);
}
void Debug::LogWarning(const std::string& s) {
    rt::log::Warning(s);
}
void Debug::LogFormat(const std::string& s) {
    rt::log::Info(s);
}
void Debug::LogErrorFormat(const std::string& s) {
    rt::log::Error(s);
}

void Debug::DrawLine(rt::Vec3 a, rt::Vec3 b, rt::Color) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "line (%g, %g, %g) -> (%g, %g, %g)", a.x, a.y, a.z, b.x, b.y,
                  b.z);
    rt::log::Debug(buf);
}
void Debug::DrawRay(rt::Vec3 a, rt::Vec3 d, rt::Color c) {
    DrawLine(a, a + d, c);
}

void Debug::Assert(bool condition, const std::string& message) {
    if (!condition) throw std::runtime_error(message);
}
