/*
 * Holds the data of a scene object and the templates that search its components and relatives.
 * Components live in an ordered list of owning pointers, so searches within one object follow the
 * order of adding, and callers get non-owning pointers. The scene, slot and active fields are
 * plain storage: SetScene, SetSceneSlot and the Raw setters just write them, while SetActive goes
 * through the World when there is one. The template bodies follow the class and rely on
 * Component.h, which is included last.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeMatch.h"

namespace engine {

class Component;
class Transform;
class Scene;

// A scene object: name, tag, layer, active flag, a transform and an ordered list of components.
class GameObject : public Object {
public:
    // Creates an object in the active scene (or in `scene` when given).
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    ~GameObject() override;

    void SetName(std::string name) override;

    // Set by the constructor and owned by the component list, so callers must not delete it.
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // A stored flag, not computed from the parents. It starts false, so searches that skip
    // inactive objects pass over an object until the flag is set.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Exact, case-sensitive match; an object that was never given a tag matches "Untagged".
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // Adds a component; Awake and OnEnable run at once when the object is active.
    template <class T>
    T* AddComponent() {
        auto owned = std::make_unique<T>();
        // Taken before the move empties owned. Lifecycle delivery is on by default, so Awake may
        // already have run when the caller gets the pointer.
        T* raw = owned.get();
        AddComponentOwned(std::move(owned));
        return raw;
    }
    Component* AddComponentOwned(std::unique_ptr<Component> component, bool deliverLifecycle = true);

    template <class T>
    T* GetComponent() const {
        // The transform has its own pointer, so this request skips the list search. For other
        // types the first match in order of adding wins.
        if constexpr (std::is_same_v<T, Transform>) return transform_;
        for (const auto& c : components_)
            if (auto* t = TypeMatch::Cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        // A miss overwrites out with null, so an earlier value does not survive.
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = TypeMatch::Cast<T>(c.get())) out.push_back(t);
        return out;
    }
    // This search and the three after it start with the object itself, not with its first child or
    // parent.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // A live reference: adding or removing components while looping over it can invalidate the
    // iterators.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* FindComponentByTypeName(std::string_view typeName) const;

    // Finds among active objects of the loaded scenes.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Engine bookkeeping.
    void SetScene(Scene* scene) { scene_ = scene; }
    size_t sceneSlot() const { return sceneSlot_; }
    void SetSceneSlot(size_t slot) { sceneSlot_ = slot; }
    // Writes the flag alone, without the call to the World that SetActive makes.
    void SetActiveSelfRaw(bool value) { activeSelf_ = value; }
    void SetActiveInHierarchyRaw(bool value) { activeInHierarchy_ = value; }
    std::unique_ptr<Component> RemoveComponent(Component* component);
    void InvalidateAll();

    // Hierarchy steps without the Transform header (templates below use them).
    int ChildCount() const;
    GameObject* ChildObject(int index) const;
    GameObject* ParentObject() const;

    // Walks the object and its descendants (depth first, children in order).
    template <class F>
    void ForEachInHierarchy(F&& f);

private:
    friend class World;
    // Private, so outside code has to go through Create, which makes the object by way of the
    // World.
    GameObject();
    void CollectComponentsInChildren(const std::type_info& type, bool includeInactive, bool firstOnly,
                                     std::vector<Component*>& out, bool (*match)(Component*)) const;

    std::vector<std::unique_ptr<Component>> components_;
    // Points at an element owned by components_.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    size_t sceneSlot_ = 0;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

}  // namespace engine

namespace engine {

// For A with children B and D, where B has a child C, f sees A, B, C, D. The same callable is
// passed down by reference, so state it keeps adds up over the walk. f must not destroy the object
// it gets, since that object's children are read afterwards.
template <class F>
void GameObject::ForEachInHierarchy(F&& f) {
    f(this);
    for (int i = 0; i < ChildCount(); ++i) ChildObject(i)->ForEachInHierarchy(f);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    // A lambda cannot name itself, so it receives itself as its first argument in order to
    // recurse.
    auto walk = [&](auto& self, const GameObject* go) -> void {
        // An inactive object ends its whole branch, because its descendants cannot be active in
        // the hierarchy either.
        if (!includeInactive && !go->activeInHierarchy()) return;
        for (const auto& c : go->components_)
            if (auto* t = TypeMatch::Cast<T>(c.get())) out.push_back(t);
        for (int i = 0; i < go->ChildCount(); ++i) self(self, go->ChildObject(i));
    };
    walk(walk, this);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    // Returning true unwinds the entire recursion at the first match. An object's own components
    // are tried before its children's, and one child's whole branch before the next child.
    auto walk = [&](auto& self, const GameObject* go) -> bool {
        if (!includeInactive && !go->activeInHierarchy()) return false;
        for (const auto& c : go->components_)
            if (auto* t = TypeMatch::Cast<T>(c.get())) {
                found = t;
                return true;
            }
        for (int i = 0; i < go->ChildCount(); ++i)
            if (self(self, go->ChildObject(i))) return true;
        return false;
    };
    walk(walk, this);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        // Goes on instead of stopping: an inactive child can have an active parent, whose
        // components still count.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        // Nearest object first, and within one object in order of adding.
        for (auto* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

}  // namespace engine

// The component templates above need the whole Component.
#include "engine/core/Component.h"
