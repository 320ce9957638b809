/*
 * Tests, reads and sets the layer of game objects, and gathers children by layer mask. The
 * IsLayerAny overloads for components and collisions reduce to the game object ones, which treat a
 * missing object as no match. FindChildrenByLayerMask decides through IsInMask, where a layer
 * number stands for one bit.
 */
#include "toolkit/LayerUtils.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"

namespace Utilities {

bool LayerUtils::IsLayerAny(int layer, std::initializer_list<int> layers) {
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

bool LayerUtils::IsLayerAny(const engine::GameObject* gameObject, std::initializer_list<int> layers) {
    return gameObject && IsLayerAny(gameObject->layer(), layers);
}

bool LayerUtils::IsLayerAny(const engine::GameObject* gameObject, std::initializer_list<std::string_view> names) {
    if (!gameObject) return false;
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view n) { return engine::LayerMask::NameToLayer(n) == gameObject->layer(); });
}

bool LayerUtils::IsLayerAny(const engine::Component* c, std::initializer_list<int> layers) {
    return c && IsLayerAny(c->gameObject(), layers);
}
bool LayerUtils::IsLayerAny(const engine::Component* c, std::initializer_list<std::string_view> names) {
    return c && IsLayerAny(c->gameObject(), names);
}
bool LayerUtils::IsLayerAny(const engine::Collision& collision, std::initializer_list<int> layers) {
    return IsLayerAny(collision.gameObject.get(), layers);
}
bool LayerUtils::IsLayerAny(const engine::Collision& collision, std::initializer_list<std::string_view> names) {
    return IsLayerAny(collision.gameObject.get(), names);
}

// Unlike the IsLayerAny tests, this needs a non-null component.
void LayerUtils::SetLayer(const engine::Component* c, int layer) { c->gameObject()->SetLayer(layer); }

void LayerUtils::SetLayer(const engine::Component* c, std::string_view name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    // A negative number marks an unknown name; the object then keeps its layer.
    if (layer < 0) {
        engine::Log::Warning("LayerUtils: no layer named " + std::string(name) + "; layer not set");
        return;
    }
    SetLayer(c, layer);
}

int LayerUtils::GetLayer(const engine::Component* c) { return c->gameObject()->layer(); }
int LayerUtils::GetLayer(const engine::Collision& collision) {
    // -1 is no layer, and IsInMask rejects it.
    return collision.gameObject ? collision.gameObject->layer() : -1;
}

bool LayerMaskExtension::IsInMask(int layerMask, int layer) {
    if (layer < 0) return false;
    const unsigned mask = static_cast<unsigned>(layerMask);
    // The & 31 keeps the shift below the width of the mask, as a wider shift is undefined.
    const unsigned bit = 1u << (static_cast<unsigned>(layer) & 31u);
    // Adding a bit that is already set changes nothing: with mask 10, layer 3 gives 10 | 8 = 10, a
    // match, while layer 2 gives 10 | 4 = 14.
    return (mask | bit) == mask;
}

// Appends without clearing the vector, parents before their descendants. The starting transform is
// not tested itself.
void TransformExtensions::FindChildrenByLayerMask(const engine::Transform* transform, int layerMask,
                                                  std::vector<engine::Transform*>& children, bool findNested) {
    if (!transform) return;
    for (int i = 0; i < transform->childCount(); ++i) {
        engine::Transform* child = transform->GetChild(i);
        if (LayerMaskExtension::IsInMask(layerMask, child->gameObject()->layer())) children.push_back(child);
        // Descends even when the child itself did not match, so deeper matches are still found.
        if (findNested) FindChildrenByLayerMask(child, layerMask, children, true);
    }
}

}  // namespace Utilities
