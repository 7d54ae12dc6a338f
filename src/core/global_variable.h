#pragma once
// State shared by the whole run, the stored levels and mode, the road-length formula and the
// scoring listeners with their floating texts.
#include <string>
#include <vector>

#include "core/ring_queue.h"
#include "platform/math/vec.h"

class Platform;

// The eleven perfect words, in stored order.
std::vector<std::string> DefaultPerfectWords();

class GlobalVariable {
  public:
    // Constants
    static constexpr float maxSCalePlatform = 3.840428f;
    static constexpr float minScalePlatform = 1.16f;
    static constexpr float minScalePlatformForceLevelInEndless = 1.5f;
    static constexpr float scaleTime = 26.5f;
    static constexpr int numberOfPlatformToSpawnedAtStart = 20;
    static constexpr float shadowLocalScale = 0.08f;
    static constexpr float speedCameraMoveFollowPlayerY = 7;
    static constexpr float defaultSpeedBounceInSeconds = 0.255f;
    static constexpr int kPerfectWords = 11;
    static inline const char* const kFeverWord = "FEVER!!";

    // Run state
    static inline int _ENDLESS_LEVEL = 0;
    static inline float currentScalePlatform = maxSCalePlatform;
    static inline RingQueue<Platform*> listPlatform;
    static inline int diamondCount = 0;
    static inline int platformCount = 0;
    static inline int scaleParticleCount = 0;
    static inline int spritePerfectCount = 0;
    static inline int lastNumberPlatformMoving = 0;
    static inline int notMovingPlatformCount = 0;
    static inline int spikeCount = 0;
    static inline float currentSpeedBounceInSeconds = 0;
    static inline std::vector<std::string> perfectString = DefaultPerfectWords();
    static inline int perfectCount = 1;
    static inline bool isInit = false;
    static inline bool isFeverMode = false;
    static inline int count = 0;

    // Stored levels and mode
    static int ENDLESS_LEVEL();
    static void ENDLESS_LEVEL(int value);  // saves, then raises onEndlessLevelChanged
    static void SetLevelEndlessWithoutNotif(int l);
    static int RACE_LEVEL();
    static void RACE_LEVEL(int value);  // saves
    static bool isRaceMode();
    static void isRaceMode(bool value);  // does not save

    static int GetNumberOfPlatformRaceMode();
    static float distZEnd() { return 5.0f * float(GetNumberOfPlatformRaceMode()); }
    static float ratioSpeed() { return currentSpeedBounceInSeconds / defaultSpeedBounceInSeconds; }
    static float bounceSpeedDecreaseTime();
    static float maxSpeedBounceInSeconds();
    static int waitCountMultiplePatformEndlessMode();
    static int LIMIT_waitCountMultiplePatformEndlessMode();

    static void Reset();
    static void StartPerfectManager();
    static std::string GetPerfectMessage();
    static int Multiplier() { return isFeverMode ? 10 : 1; }

    // Scoring listeners
    static void OnPerfect(rt::Vec3 position);
    static void ResetPerfect(rt::Vec3 position);
    static void IdleBounce(rt::Vec3 position);
    static void DOTextMessage(const std::string& text, rt::Vec3 position, bool isTwoLine);
    // Where those texts appear: the pools' floating labels, while the pools exist.
    using TextMessageSink = void (*)(const std::string& text, rt::Vec3 position, float scale);
    static inline TextMessageSink textMessages = nullptr;
    static void OnSceneLoading() { isFeverMode = false; }
    static void OnFeverModeStart() { isFeverMode = true; }
    static void OnFeverModeEnd() { isFeverMode = false; }

    // Back to the values of the class's first use (a fresh world in tests).
    static void ResetStatics();
};
