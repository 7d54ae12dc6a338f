/*
 * Keeps one process-wide table of layer names, where an empty string marks an unnamed layer, and
 * finds numbers and masks by searching it.
 */
#include "platform/physics/layers.h"

#include <array>

namespace rt {

namespace {

std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}

}  // namespace

bool Layers::SetName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) return false;
    if (!name.empty()) {
        // A layer may be given the name it already holds, since the owner found is then itself.
        int owner = NameToLayer(name);
        if (owner >= 0 && owner != layer) return false;
    }
    Names()[size_t(layer)] = std::string(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[size_t(i)] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    // The view points into the table, so renaming the layer or calling ResetNames can invalidate
    // it.
    return Names()[size_t(layer)];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name gives -1, for which LayerBit returns 0; layers 0 and 3 give 1 | 8 = 9.
    for (auto n : names) mask |= LayerBit(NameToLayer(n));
    return mask;
}

void Layers::ResetNames() {
    auto& names = Names();
    for (auto& n : names) n.clear();
    names[0] = "Default";
}

}  // namespace rt
