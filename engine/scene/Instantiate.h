#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// Copies an object tree (a template or a live object) with its designer fields. References inside the
// tree point at the copy; references outside it keep their targets. The copy is named "<name>(Clone)".
struct InstantiateOptions {
    Transform* parent = nullptr;
    bool worldPositionStays = false;  // with a parent and no pose: keep the original's world pose
    bool hasPose = false;             // place at position and rotation (world space)
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
};

// The copy of `original` (an object, or a component whose object is copied) and, for a component,
// the matching component of the copy.
Object* InstantiateObject(Object* original, const InstantiateOptions& options);

inline GameObject* Instantiate(GameObject* original) {
    return dynamic_cast<GameObject*>(InstantiateObject(original, {}));
}
inline GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays = false) {
    InstantiateOptions o;
    o.parent = parent;
    o.worldPositionStays = worldPositionStays;
    return dynamic_cast<GameObject*>(InstantiateObject(original, o));
}
inline GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    InstantiateOptions o;
    o.parent = parent;
    o.hasPose = true;
    o.position = position;
    o.rotation = rotation;
    return dynamic_cast<GameObject*>(InstantiateObject(original, o));
}
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    InstantiateOptions o;
    o.parent = parent;
    o.worldPositionStays = worldPositionStays;
    return dynamic_cast<T*>(InstantiateObject(original, o));
}
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    InstantiateOptions o;
    o.parent = parent;
    o.hasPose = true;
    o.position = position;
    o.rotation = rotation;
    return dynamic_cast<T*>(InstantiateObject(original, o));
}

}  // namespace engine
