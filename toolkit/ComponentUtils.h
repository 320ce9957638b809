#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
class Collision;
}  // namespace engine

namespace Utilities {

// The engine's name of the default tag.
struct Tag {
    static constexpr std::string_view Untagged = "Untagged";
};

// Transform shortcuts on a component.
struct ComponentUtils {
    static void SetPosition(const engine::Component* c, engine::Vector3 v) { c->transform()->SetPosition(v); }
    static void SetPosition(const engine::GameObject* o, engine::Vector3 v) { o->transform()->SetPosition(v); }
    static void SetLocalPosition(const engine::Component* c, engine::Vector3 v) { c->transform()->SetLocalPosition(v); }
    static void MovePosition(const engine::Component* c, engine::Vector3 v);
    static void SetPositionX(const engine::Component* c, float value);
    static void SetPositionY(const engine::Component* c, float value);
    static void SetPositionZ(const engine::Component* c, float value);
    static void MovePositionX(const engine::Component* c, float value);
    static void MovePositionY(const engine::Component* c, float value);
    static void MovePositionZ(const engine::Component* c, float value);
    static void SetLocalPositionX(const engine::Component* c, float value);
    static void SetLocalPositionY(const engine::Component* c, float value);
    static void SetLocalPositionZ(const engine::Component* c, float value);
    static void SetLocalScale(const engine::Component* c, engine::Vector3 v) { c->transform()->SetLocalScale(v); }
    static void SetLocalScale(const engine::Component* c, float s) { c->transform()->SetLocalScale({s, s, s}); }
    static void SetScaleX(const engine::Component* c, float value);
    static void SetScaleY(const engine::Component* c, float value);
    static void SetScaleZ(const engine::Component* c, float value);
    static void SetRotation(const engine::Component* c, engine::Quaternion rotation) { c->transform()->SetRotation(rotation); }
    static void SetRotation(const engine::Component* c, engine::Vector3 euler) { c->transform()->SetEulerAngles(euler); }
    static void SetLocalRotation(const engine::Component* c, engine::Quaternion rotation) {
        c->transform()->SetLocalRotation(rotation);
    }
};

struct SceneObjectUtils {
    static void SetActive(const engine::Component* c, bool isActive) {
        if (c) c->gameObject()->SetActive(isActive);
    }
    static void SetActive(engine::GameObject* o, bool isActive) {
        if (o) o->SetActive(isActive);
    }
    // The object's own flag, whatever its parents are.
    static bool IsSceneObjectActive(const engine::Component* c) { return c->gameObject()->activeSelf(); }
    // A template asset, not an instance in a loaded scene.
    static bool IsPrefab(const engine::GameObject* object);
    static bool IsPrefab(const engine::Component* c) { return IsPrefab(c->gameObject()); }
};

struct ObjectUtils {
    // Only a missing reference is null; in C++ that is a null pointer (a Ptr reads null once its
    // target is destroyed, so keep the raw pointer of the call when "destroyed" must read present).
    static bool IsNull(const void* obj) { return obj == nullptr; }
};

struct ArrayUtils {
    // First element that is the very same object (pointer identity); -1 when none.
    template <class T>
    static int IndexOf(std::span<T* const> arr, const T* value) {
        for (size_t i = 0; i < arr.size(); ++i)
            if (arr[i] == value) return static_cast<int>(i);
        return -1;
    }
    template <class T>
    static int IndexOf(const std::vector<T*>& arr, const T* value) {
        return IndexOf(std::span<T* const>(arr.data(), arr.size()), value);
    }
    template <class T>
    static int IndexOf(const std::vector<engine::Ptr<T>>& arr, const T* value) {
        for (size_t i = 0; i < arr.size(); ++i)
            if (arr[i].get() == value) return static_cast<int>(i);
        return -1;
    }
};

struct RigidbodyUtils {
    // The velocity in the body's own axes.
    static engine::Vector3 GetLocalVelocity(const engine::Rigidbody* r);
};

}  // namespace Utilities
