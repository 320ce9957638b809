#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class Collision;
}

namespace Utilities {

// Layer tests and changes (a layer is 0..31; an unknown layer name is -1 and matches nothing).
struct LayerUtils {
    static bool IsLayerAny(int layer, std::initializer_list<int> layers);
    static bool IsLayerAny(const engine::GameObject* gameObject, std::initializer_list<int> layers);
    static bool IsLayerAny(const engine::GameObject* gameObject, std::initializer_list<std::string_view> names);
    static bool IsLayerAny(const engine::Component* c, std::initializer_list<int> layers);
    static bool IsLayerAny(const engine::Component* c, std::initializer_list<std::string_view> names);
    static bool IsLayerAny(const engine::Collision& collision, std::initializer_list<int> layers);
    static bool IsLayerAny(const engine::Collision& collision, std::initializer_list<std::string_view> names);
    static void SetLayer(const engine::Component* c, int layer);
    static void SetLayer(const engine::Component* c, std::string_view name);
    static int GetLayer(const engine::Component* c);
    static int GetLayer(const engine::Collision& collision);
};

struct LayerMaskExtension {
    // Whether the mask has the bit of (layer modulo 32); a negative layer (an unknown name) is never in it.
    static bool IsInMask(int layerMask, int layer);
};

struct TransformExtensions {
    // Appends the direct children on a mask layer, in child order; with findNested goes depth first
    // into every child whether it matched or not. The list is never cleared.
    static void FindChildrenByLayerMask(const engine::Transform* transform, int layerMask,
                                        std::vector<engine::Transform*>& children, bool findNested);
};

}  // namespace Utilities
