#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeMatch.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collision;
class Camera;
class Routine;
class Coroutine;

// A part of a game object. Owned by its object.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    inline Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Engine bookkeeping.
    void AttachTo(GameObject* owner) { gameObject_ = owner; }
    bool IsAwoken() const { return awoken_; }
    void SetAwoken() { awoken_ = true; }
    bool IsGone() const { return gone_; }
    void SetGone() { gone_ = true; }
    // Drops the handle record early (used by owners on destroy).
    void InvalidateHandle() { Invalidate(); }
    // The id of the component's own type (worked out on first use).
    int TypeId() const {
        if (typeId_ < 0) typeId_ = TypeMatch::IdOf(typeid(*this));
        return typeId_;
    }
    // Whether the component currently takes part in lifecycle callbacks (Behaviours may be disabled).
    virtual bool IsEnabledSelf() const { return true; }

    // Lifecycle: every component may define these; Behaviour gives the full set.
    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    GameObject* gameObject_ = nullptr;
    mutable int typeId_ = -1;
    bool awoken_ = false;
    bool gone_ = false;
};

// Which callbacks a behaviour does not define; found at run time from the default bodies.
enum CallbackBit : uint32_t {
    kCbUpdate = 1u << 0,
    kCbLateUpdate = 1u << 1,
    kCbFixedUpdate = 1u << 2,
};

// A component with an enabled switch and the per-frame callbacks.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsEnabledSelf() const override { return enabled_; }

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() { missing_ |= kCbUpdate; }
    virtual void LateUpdate() { missing_ |= kCbLateUpdate; }
    virtual void FixedUpdate() { missing_ |= kCbFixedUpdate; }

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

    // Routines (C++20 coroutines): the first step runs inside StartCoroutine.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& handle);
    void StopAllCoroutines();

    // Calls by name (registered methods), through the world's invoker.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    // Engine bookkeeping.
    uint32_t MissingCallbacks() const { return missing_; }
    bool IsStarted() const { return started_; }
    void SetStarted() { started_ = true; }
    bool IsEnableDelivered() const { return enableDelivered_; }
    void SetEnableDelivered(bool value) { enableDelivered_ = value; }
    uint32_t& ListedBits() { return listedBits_; }
    bool IsStartQueued() const { return startQueued_; }
    void SetStartQueued(bool value) { startQueued_ = value; }
    void SetEnabledRaw(bool value) { enabled_ = value; }

private:
    uint32_t missing_ = 0;
    uint32_t listedBits_ = 0;
    bool startQueued_ = false;
    bool enabled_ = true;
    bool started_ = false;
    bool enableDelivered_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
inline Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

template <class T>
T* TypeMatch::Cast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        const auto id = static_cast<size_t>(c->TypeId());
        const auto slot = static_cast<size_t>(SlotOf<T>());
        auto& table = Table();
        std::ptrdiff_t* entry = id < table.size() && slot < table[id].size() ? &table[id][slot]
                                                                             : &Grow(static_cast<int>(id), static_cast<int>(slot));
        if (*entry == kUnknown) {
            // The T part of an object sits at the same place in every object of its type.
            T* t = dynamic_cast<T*>(c);
            *entry = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA;
        }
        if (*entry == kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + *entry);
    }
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace engine
