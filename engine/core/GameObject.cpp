/*
 * Builds scene objects, keeps their component lists and looks objects up by name or tag. An object
 * owns its components, while activation and lifecycle callbacks are handed to the current World.
 * The transform is made in the constructor, so Create reports it to the World afterwards, as
 * AddComponentOwned does for later components. Lookups return non-owning pointers, null when
 * nothing matches or there is no world.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

GameObject::GameObject() {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->AttachTo(this);
    components_.push_back(std::move(t));
}

// With a list of Transform, A, B the order is B, A, Transform, so the transform still exists while
// the other components are destroyed.
GameObject::~GameObject() {
    // Components go first (transform last) so nothing sees a half-built object.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
    World* w = World::Current();
    if (!w) {
        Log::Error("GameObject::Create: no world");
        return nullptr;
    }
    GameObject* go = w->CreateGameObject(std::move(name), scene);
    // The constructor attached the transform without telling the world, so it is reported here,
    // with lifecycle delivery off.
    w->OnComponentAdded(go, go->transform(), false);
    return go;
}

void GameObject::SetName(std::string name) {
    // Components carry the object's name too. The qualified call bypasses overrides, so a
    // component type that forwards SetName to its object would not loop back here. The string is
    // moved only after the last copy.
    for (auto& c : components_) c->Object::SetName(name);
    Object::SetName(std::move(name));
}

void GameObject::SetActive(bool value) {
    if (World* w = World::Current()) {
        w->OnSetActive(this, value);
    } else {
        // Without a world only the object's own flag changes; activeInHierarchy_ keeps its value.
        activeSelf_ = value;
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    layer_ = layer;
}

// Takes ownership and returns a plain pointer, null for null. The component is attached, named and
// listed before the world hears of it, so its callbacks can already find it through GetComponent.
// raw stays valid even if those callbacks add components and the vector reallocates.
Component* GameObject::AddComponentOwned(std::unique_ptr<Component> component, bool deliverLifecycle) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->AttachTo(this);
    raw->Object::SetName(name());
    components_.push_back(std::move(component));
    if (World* w = World::Current()) w->OnComponentAdded(this, raw, deliverLifecycle);
    return raw;
}

Component* GameObject::FindComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_) {
        const Component& component = *c;
        // typeid on the reference gives the dynamic type, and the walk up the base chain lets a
        // base type's name match as well.
        for (const TypeInfo* t = TypeRegistry::Find(typeid(component)); t; t = t->base)
            if (t->name == typeName) return c.get();
    }
    return nullptr;
}

// Hands ownership to the caller, or returns null when the component is not in this list. Only the
// list changes: the component stays alive until the caller drops the pointer.
std::unique_ptr<Component> GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& p) { return p.get() == component; });
    if (it == components_.end()) return nullptr;
    auto owned = std::move(*it);
    components_.erase(it);
    return owned;
}

int GameObject::ChildCount() const { return transform_->childCount(); }
GameObject* GameObject::ChildObject(int index) const { return transform_->GetChild(index)->gameObject(); }
GameObject* GameObject::ParentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

// Reaches this object and its components, not its children.
void GameObject::InvalidateAll() {
    for (auto& c : components_) c->InvalidateHandle();
    Invalidate();
}

GameObject* GameObject::Find(std::string_view name) {
    World* w = World::Current();
    if (!w) return nullptr;
    // For "/Canvas/Menu/Title" the leading slash is dropped, a root named Canvas is sought and
    // "Menu/Title" goes to its transform's Find. If that gives no active object, the next root of
    // the same name is tried.
    if (name.find('/') != std::string_view::npos) {
        const bool absolute = name.front() == '/';
        std::string_view path = absolute ? name.substr(1) : name;
        const auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (GameObject* go : w->AllGameObjects(false)) {
            if (go->transform()->parent() || go->name() != first) continue;
            // The result needs its own active check, since an active root can have inactive
            // descendants.
            if (Transform* t = go->transform()->Find(path.substr(slash + 1)); t && t->gameObject()->activeInHierarchy())
                return t->gameObject();
        }
        return nullptr;
    }
    for (GameObject* go : w->AllGameObjects(false))
        if (go->name() == name) return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* w = World::Current();
    if (!w) return nullptr;
    for (GameObject* go : w->AllGameObjects(false))
        if (go->CompareTag(tag)) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    if (World* w = World::Current())
        for (GameObject* go : w->AllGameObjects(false))
            if (go->CompareTag(tag)) out.push_back(go);
    return out;
}

}  // namespace engine

namespace engine {
ISLE_TYPE(GameObject) {
    // Registers Object as the base and exposes SetActive under the given string, which is the key
    // for lookups by name.
    type.Base<Object>().Method("SetActive", &GameObject::SetActive);
}
}  // namespace engine
