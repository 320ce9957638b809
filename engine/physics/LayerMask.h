#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layer names and masks. Masks are plain int bit masks (bit n = layer n).
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names the layer (8..31 and the unnamed builtin slots); builtin names stay.
    static void SetLayerName(int layer, std::string name);
    // Only the builtin names again.
    static void ResetNames();
    // Mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
