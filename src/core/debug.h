#pragma once
// Build flags (shipped defaults, switchable for a run), the two A/B cohort flags and a thin
// logging front.
#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"

class Debug : public rt::Component {
  public:
    RT_COMPONENT(Debug)

    // Build flags. The shipped values are the defaults; a run may switch them (--flag), and
    // ResetFlags puts them back when a world is torn down.
    static inline bool FEVER_TRIGGERED_BY_COMBO = true;
    static inline bool SPLASH_SPRITE = true;
    static inline bool KEEP_COMBO_COUNT = false;
    static inline bool FORCE_LEVELS = true;
    static inline bool FORCE_POSITIVE_DEATH = true;
    static inline bool FORCE_MULTIPLE_ROAD_ENDLESS_MODE = true;
    static inline bool FORCE_ACTIVATE_GAME_OVER_MENU = false;
    static inline bool FORCE_ACTIVATE_DAILY_GIFT = false;
    static inline bool FORCE_ACTIVATE_WHEEL_OF_FORTUNE = false;
    static inline bool FORCE_ACTIVATE_TOUCHV3 = false;
    static inline bool FORCE_FEVER = false;
    static inline bool FORCE_HARD_V2 = false;

    // The flags by name, with their shipped values.
    struct Flag {
        const char* name;
        bool* value;
        bool shipped;
    };
    static const std::vector<Flag>& Flags();
    // False when no flag has that name.
    static bool SetFlag(const std::string& name, bool on);
    // "A, B, C": the valid names, for messages.
    static std::string FlagNames();
    static void ResetFlags();

    static inline Debug* instance = nullptr;

    // Cohort flags; scene values apply in development builds only.
    bool AB_TEST_CONTROLL = false;
    bool COUNTDOWN_5_CONTINUE_DELAY_2 = false;
    bool CONTINUE_DELAY() const { return COUNTDOWN_5_CONTINUE_DELAY_2; }

    static bool isInit() { return instance != nullptr; }
    // What this build is; tests may switch it, ResetGameStatics puts it back.
#ifdef NDEBUG
    static constexpr bool kDevelopmentBuild = false;
#else
    static constexpr bool kDevelopmentBuild = true;
#endif
    static inline bool developmentBuild = kDevelopmentBuild;
    static bool isDebugBuild() {
        return developmentBuild;
    }

    static void Log(const std::string&) {}
    static void SuperLog(const std::string&) {}
    static void LogError(const std::string& s);
    static void LogWarning(const std::string& s);
    static void LogFormat(const std::string& s);
    static void LogErrorFormat(const std::string& s);
    // Debug drawing has no visible output yet; the lines go to the debug log.
    static void DrawLine(rt::Vec3 from, rt::Vec3 to, rt::Color c = rt::Color::White());
    static void DrawRay(rt::Vec3 from, rt::Vec3 dir, rt::Color c = rt::Color::White());
    // Throws std::runtime_error(message) when the condition is false.
    static void Assert(bool condition, const std::string& message);

  protected:
    void Awake() override;
    void OnDestroy() override;
};
