/*
 * Keeps a table of the build flags, each with a pointer to the live variable and a copy of its
 * initial value, so that setting, listing and resetting work from one list. It also keeps a single
 * flag object across scene loads and passes messages on to the platform log.
 */
#include "core/debug.h"

#include <cstdio>
#include <stdexcept>

#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"

// A new flag has to be added to this table too, or it can be neither set by name nor reset.
const std::vector<Debug::Flag>& Debug::Flags() {
    // The values read here are the shipped ones: the table is built during static
    // initialisation (below), before anything can switch a flag.
    static const std::vector<Flag> flags = {
        {"FEVER_TRIGGERED_BY_COMBO", &FEVER_TRIGGERED_BY_COMBO, FEVER_TRIGGERED_BY_COMBO},
        {"SPLASH_SPRITE", &SPLASH_SPRITE, SPLASH_SPRITE},
        {"KEEP_COMBO_COUNT", &KEEP_COMBO_COUNT, KEEP_COMBO_COUNT},
        {"FORCE_LEVELS", &FORCE_LEVELS, FORCE_LEVELS},
        {"FORCE_POSITIVE_DEATH", &FORCE_POSITIVE_DEATH, FORCE_POSITIVE_DEATH},
        {"FORCE_MULTIPLE_ROAD_ENDLESS_MODE", &FORCE_MULTIPLE_ROAD_ENDLESS_MODE,
         FORCE_MULTIPLE_ROAD_ENDLESS_MODE},
        {"FORCE_ACTIVATE_GAME_OVER_MENU", &FORCE_ACTIVATE_GAME_OVER_MENU,
         FORCE_ACTIVATE_GAME_OVER_MENU},
        {"FORCE_ACTIVATE_DAILY_GIFT", &FORCE_ACTIVATE_DAILY_GIFT, FORCE_ACTIVATE_DAILY_GIFT},
        {"FORCE_ACTIVATE_WHEEL_OF_FORTUNE", &FORCE_ACTIVATE_WHEEL_OF_FORTUNE,
         FORCE_ACTIVATE_WHEEL_OF_FORTUNE},
        {"FORCE_ACTIVATE_TOUCHV3", &FORCE_ACTIVATE_TOUCHV3, FORCE_ACTIVATE_TOUCHV3},
        {"FORCE_FEVER", &FORCE_FEVER, FORCE_FEVER},
        {"FORCE_HARD_V2", &FORCE_HARD_V2, FORCE_HARD_V2},
    };
    return flags;
}

namespace {
// Builds the table at start-up. Left to first use, a flag assigned directly before then would have
// its changed value recorded as shipped.
[[maybe_unused]] const auto& kShippedFlags = Debug::Flags();
}

// Names must match exactly, case included; an unknown name changes nothing.
bool Debug::SetFlag(const std::string& name, bool on) {
    for (const Flag& f : Flags())
        if (name == f.name) {
            *f.value = on;
            return true;
        }
    return false;
}

std::string Debug::FlagNames() {
    std::string out;
    for (const Flag& f : Flags()) out += (out.empty() ? "" : ", ") + std::string(f.name);
    return out;
}

void Debug::ResetFlags() {
    for (const Flag& f : Flags()) *f.value = f.shipped;
}

void Debug::Awake() {
    // When the recorded instance is no longer alive, this object takes its place.
    if (instance && instance != this && instance->alive()) {
        world().Destroy(gameObject());  // the first flag object keeps its cohort flags
        return;
    }
    instance = this;
    gameObject()->DontDestroyOnLoad();
}

void Debug::OnDestroy() {
    // A duplicate destroyed by Awake comes through here too and must not clear the first object's
    // pointer.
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
// The second vector is an offset, not an end point: a = (1, 0, 0) and d = (0, 2, 0) give a line to
// (1, 2, 0).
void Debug::DrawRay(rt::Vec3 a, rt::Vec3 d, rt::Color c) {
    DrawLine(a, a + d, c);
}

// Unlike the standard assert macro, this check stays active when NDEBUG is defined.
void Debug::Assert(bool condition, const std::string& message) {
    if (!condition) throw std::runtime_error(message);
}
