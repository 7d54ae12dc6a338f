#pragma once
// Collision layers: 32 numbered layers, some of them named. A scene object's layer decides
// which queries can find its colliders; queries take a mask with one bit per layer.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rt {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// What a query looks at when the caller names no layers.
inline constexpr uint32_t kDefaultLayers = kAllLayers;

constexpr uint32_t LayerBit(int layer) {
    return (layer >= 0 && layer < kLayerCount) ? (1u << unsigned(layer)) : 0u;
}

struct Layers {
    // Gives a numbered layer a name (an empty name clears it). False for a layer out of range
    // or a name another layer already has.
    static bool SetName(int layer, std::string_view name);
    // The layer with this name, or -1 when there is none.
    static int NameToLayer(std::string_view name);
    // The layer's name, empty when it has none or is out of range.
    static std::string_view LayerToName(int layer);
    // Mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Back to the start-up names (layer 0 "Default", the rest unnamed).
    static void ResetNames();
};

}  // namespace rt
