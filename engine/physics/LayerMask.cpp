/*
 * Keeps one process-wide table of layer names and translates between names, indices and bit masks.
 * Lookups and changes go through Names(), which fills the table with the builtin names on first
 * use.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kBuiltin = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

std::array<std::string, LayerMask::kLayerCount> BuiltinNames() {
    std::array<std::string, LayerMask::kLayerCount> n;
    // Entries beyond the builtin list stay empty, meaning unnamed.
    for (size_t i = 0; i < kBuiltin.size(); ++i) n[i] = std::string(kBuiltin[i]);
    return n;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static std::array<std::string, LayerMask::kLayerCount> names = BuiltinNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lowest index wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("LayerMask: layer " + std::to_string(layer) + " is out of range 0-31");
        return;
    }
    // Only builtin layers that have a name are locked.
    if (static_cast<size_t>(layer) < kBuiltin.size() && !kBuiltin[static_cast<size_t>(layer)].empty()) {
        Log::Warning("LayerMask: builtin layer " + std::to_string(layer) + " keeps its name");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() { Names() = BuiltinNames(); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // Unknown names are skipped. "Default" and "Water" are layers 0 and 4, giving 1 | 16 = 17.
    for (std::string_view n : names)
        if (const int layer = NameToLayer(n); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace engine
