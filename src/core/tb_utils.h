#pragma once
// Device-dependent settings (frame rate, render resolution) and the weighted hundred-deck.
#include <vector>

class TBUtils {
  public:
    // Used when no device information is installed.
    static inline int deviceApiLevel = 33;
    static inline int screenWidth = 540;
    static inline int screenHeight = 960;

    // What SetFrameRate and SetQualityScreen last applied.
    static inline bool vSync = false;
    static inline float fixedDeltaTime = 1.0f / 12.0f;
    static inline int renderWidth = 0;
    static inline int renderHeight = 0;
    static inline int refreshRate = 0;
    static inline bool fullScreen = false;

    static inline bool isInit = false;
    static inline std::vector<int> listIntForRandom100;
    static inline int countRandom100 = 0;
    static inline int lengthRandom100 = 0;

    // The device's Android API level (the desktop device stand-in reports --api-level).
    static int getSDKInt();
    static bool isOldDevice() { return getSDKInt() < 24; }
    static void SetFrameRate();
    static void SetQualityScreen();
    // SetFrameRate, then builds the deck once and shuffles it on every call.
    static void InitFrameRate();
    static int GetRandom100();

    static void ResetStatics();
};
