#pragma once
// Scene-wide lighting and fog, read by the renderer every frame, so the game can change
// them at run time (the fog colour follows the level's palette).
#include "platform/math/vec.h"

namespace rt {

enum class FogMode : uint8_t { Linear, Exponential };

struct RenderSettings {
    static inline Color ambientLight = Color(0.45f, 0.45f, 0.5f);
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::Linear;
    static inline Color fogColor = Color(0.8f, 0.85f, 0.9f);
    static inline float fogStartDistance = 20;
    static inline float fogEndDistance = 60;
    static inline float fogDensity = 0.02f;  // Exponential

    static void Reset() {
        ambientLight = Color(0.45f, 0.45f, 0.5f);
        fog = false;
        fogMode = FogMode::Linear;
        fogColor = Color(0.8f, 0.85f, 0.9f);
        fogStartDistance = 20;
        fogEndDistance = 60;
        fogDensity = 0.02f;
    }
};

}  // namespace rt
