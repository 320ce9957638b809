/*
 * Copies an object tree in passes: collect the originals, make bare copies while a TreeCopy
 * records which copy stands for which original, copy the fields through that map, then place the
 * copied root, work out activity and call World::Activate. The order matters: fields need the full
 * map to redirect references, and activation comes last so that it finds a finished tree.
 */
#include "engine/scene/Instantiate.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldCopy.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneLoaderDetail.h"

namespace engine {
namespace {

// Originals of the copied tree and their copies. A part of the tree that was not copied (a component
// the registry cannot make) maps to null; anything outside the tree maps to itself.
class TreeCopy : public CopyContext {
public:
    Object* Map(Object* original) const override {
        if (!original) return nullptr;
        auto it = copies_.find(original);
        return it == copies_.end() ? original : it->second;
    }
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

// A component and its copy waiting for the field pass; owns neither. Transforms are not listed, as
// CopyObject sets their pose directly.
struct Pair {
    Component* original;
    Component* copy;
    const TypeInfo* info;
};

// Makes the copy of one object: its own settings, its local pose and its components, fields not yet set.
GameObject* CopyObject(World& world, GameObject& original, Scene* scene, TreeCopy& map, std::vector<Pair>& pairs) {
    GameObject* copy = world.CreateGameObject(original.name(), scene);
    world.OnComponentAdded(copy, copy->transform(), false);
    // Inactive until ComputeActivity sets the real value; activeSelf, the object's own switch, is
    // copied below.
    copy->SetActiveInHierarchyRaw(false);
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    copy->SetActiveSelfRaw(original.activeSelf());
    const Transform* from = original.transform();
    Transform* to = copy->transform();
    to->SetLocalRotation(from->localRotation());
    to->SetLocalPosition(from->localPosition());
    to->SetLocalScale(from->localScale());
    map.Add(&original, copy);
    map.Add(from, to);
    for (const auto& c : original.components()) {
        if (c.get() == from) continue;
        const Component& component = *c;
        const TypeInfo* info = TypeRegistry::Find(typeid(component));
        if (!info || !info->factory) {
            Log::Warning("Instantiate: component " + c->TypeName() + " on '" + original.name() +
                         "' is not registered and is not copied");
            // A null entry makes references to this component come out null; without an entry Map
            // would return the original.
            map.Add(c.get(), nullptr);
            continue;
        }
        std::unique_ptr<Object> made = info->factory();
        auto* comp = dynamic_cast<Component*>(made.get());
        if (!comp) {
            map.Add(c.get(), nullptr);
            continue;
        }
        // Released after the cast succeeded, so a made object that is no component is still freed
        // by the unique_ptr.
        made.release();
        copy->AddComponentOwned(std::unique_ptr<Component>(comp), false);
        if (auto* b = TypeMatch::Cast<Behaviour>(c.get()))
            if (auto* cb = TypeMatch::Cast<Behaviour>(comp)) cb->SetEnabledRaw(b->enabled());
        map.Add(c.get(), comp);
        pairs.push_back({c.get(), comp, info});
    }
    return copy;
}

}  // namespace

Object* InstantiateObject(Object* original, const InstantiateOptions& options) {
    World* world = World::Current();
    if (!original || !world) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    GameObject* root = dynamic_cast<GameObject*>(original);
    if (!root)
        if (auto* c = dynamic_cast<Component*>(original)) root = c->gameObject();
    if (!root) {
        Log::Error("Instantiate: only objects and components can be copied");
        return nullptr;
    }
    Scene* scene = options.parent ? options.parent->gameObject()->scene() : world->ActiveScene();
    std::vector<GameObject*> originals;
    // The list is taken before copies exist, so a copy placed inside the original's own tree is
    // not copied in turn.
    root->ForEachInHierarchy([&](GameObject* go) { originals.push_back(go); });

    // Objects and components first (parents before children, in order), so every reference inside the
    // tree has its counterpart when the fields are copied.
    TreeCopy map;
    std::vector<Pair> pairs;
    std::vector<GameObject*> copies;
    copies.reserve(originals.size());
    for (GameObject* go : originals) {
        GameObject* copy = CopyObject(*world, *go, scene, map, pairs);
        // The parent was copied in an earlier round; otherwise Map would return the original
        // parent and the copy would join the old tree. The root is attached later.
        if (go != root)
            copy->transform()->SetParentRaw(static_cast<GameObject*>(map.Map(go->ParentObject()))->transform());
        copies.push_back(copy);
    }
    for (const Pair& p : pairs)
        for (const FieldInfo* f : p.info->AllFields())
            if (f->copy) f->copy(p.original, p.copy, map);

    GameObject* copyRoot = copies.front();
    // With a parent and neither option, the copy keeps its local pose under the new parent. Take
    // unrotated, unscaled parents: local x 1 under an old parent at 10, new parent at 5. The copy
    // lands at 6, or at 11 with worldPositionStays. SetPosition has to follow SetParentRaw, since
    // it sets a world position.
    const Vector3 worldPos = root->transform()->position();
    const Quaternion worldRot = root->transform()->rotation();
    if (options.parent) copyRoot->transform()->SetParentRaw(options.parent);
    copyRoot->SetName(root->name() + "(Clone)");
    Transform* t = copyRoot->transform();
    if (options.hasPose) {
        t->SetPosition(options.position);
        t->SetRotation(options.rotation);
    } else if (options.parent && options.worldPositionStays) {
        t->SetPosition(worldPos);
        t->SetRotation(worldRot);
    }
    const Scene* holder = copyRoot->scene();
    ComputeActivity(copyRoot, options.parent ? options.parent->gameObject()->activeInHierarchy()
                                             : holder && !holder->isHidden());
    world->Activate(copies);
    // For a component this is its copy, or null when the component could not be made, even though
    // the tree was copied.
    return map.Map(original);
}

}  // namespace engine
