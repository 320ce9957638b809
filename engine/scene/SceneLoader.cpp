/*
 * Turns JSON documents into object trees and trees back into JSON. LoadDocument runs a Builder:
 * BuildUnit creates the objects and components of a document, calling itself for template
 * instances, and queues references by id; ResolveReferences then fills them once the ids are
 * known. Roots are attached to the parent, given their activity and, if asked, activated after
 * that, so a failed load can be cleaned up before anything has come to life. In the other
 * direction TreeWriter numbers the tree first and then writes it, sending outside objects through
 * a LiveObjects table that LoadDocument can read back.
 */
#include "engine/core/Json.h"
#include "engine/scene/SceneLoader.h"

#include <deque>
#include <functional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoaderDetail.h"

namespace engine {


namespace {

// The outermost document is depth 0, so a chain may hold 17 documents; a template that includes
// itself is stopped here too.
constexpr int kMaxPrefabDepth = 16;
// Deeper object trees are refused: the walkers over a hierarchy recurse.
constexpr int kMaxHierarchyDepth = 128;

// Levels above t, counted up to limit + 1.
int LevelsAbove(const Transform* t, int limit) {
    int levels = 0;
    for (const Transform* p = t->parent(); p && levels <= limit; p = p->parent()) ++levels;
    return levels;
}

// One built document with its own id table. A template used twice gets two units, so its ids clash
// neither with each other nor with those of the document around it.
struct Unit {
    std::string file;
    std::unordered_map<int64_t, Object*> ids;
};

// A reference read from a field but not yet filled in, since its target may be built later. With
// live set, id is a key of the LiveObjects table; otherwise it is looked up in the unit's ids, and
// a path that is not empty leads on from that object through Transform::Find.
struct Deferred {
    Unit* unit = nullptr;
    int64_t id = 0;
    bool live = false;
    std::string path;
    std::function<bool(Object*)> assign;
    std::string where;
};

// The context for reading one field: references by id go to the Builder's queue, while assets and
// prefabs load at once.
class DocumentContext : public LoadContext {
public:
    DocumentContext(Unit* unit, std::vector<Deferred>& deferred, std::string where)
        : unit_(unit), deferred_(deferred), where_(std::move(where)) {}

    bool strict() const override { return true; }

    // Success means the reference was queued, not that its target exists; ResolveReferences finds
    // that out. A "live" key wins over "ref", and "path" is read just with "ref".
    bool DeferReference(const Json& value, std::function<bool(Object*)> assign, std::string& error) override {
        Deferred d;
        d.unit = unit_;
        d.assign = std::move(assign);
        d.where = where_;
        if (auto it = value.find("live"); it != value.end() && it->is_number_integer()) {
            d.live = true;
            d.id = it->get<int64_t>();
        } else if (auto r = value.find("ref"); r != value.end() && r->is_number_integer()) {
            d.id = r->get<int64_t>();
            if (auto p = value.find("path"); p != value.end()) {
                if (!p->is_string()) {
                    error = "reference path must be a string";
                    return false;
                }
                d.path = p->get<std::string>();
            }
        } else {
            error = "expected {\"ref\": id}, {\"asset\": path} or {\"prefab\": path}";
            return false;
        }
        deferred_.push_back(std::move(d));
        return true;
    }

    Object* ResolveAsset(const std::string& path, const std::type_info&, std::string& error) override {
        return AssetDatabase::Load(path, error);
    }

    GameObject* ResolvePrefab(const std::string& path, std::string& error) override {
        return AssetDatabase::LoadPrefab(path, error);
    }

private:
    Unit* unit_;
    std::vector<Deferred>& deferred_;
    std::string where_;
};

std::string Describe(const Unit& unit, const std::string& objectName, int64_t id) {
    return unit.file + ": object '" + objectName + "' (id " + std::to_string(id) + ")";
}

// A missing key counts as success and leaves out unchanged, so callers preload it with the current
// value.
bool ReadVector3(const Json& entry, const char* key, Vector3& out, std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    LoadContext lenient;
    if (!FieldCodec<Vector3>::Read(*it, out, lenient, error)) {
        error = std::string("'") + key + "': " + error;
        return false;
    }
    return true;
}

// Starts from the current pose, so keys left out keep their values; on a template instance or an
// override those are the template's. Position and scale are parsed before anything is written.
bool ReadTransform(const Json& entry, Transform* t, std::string& error) {
    Vector3 pos = t->localPosition();
    Vector3 scale = t->localScale();
    if (!ReadVector3(entry, "position", pos, error) || !ReadVector3(entry, "scale", scale, error)) return false;
    if (auto it = entry.find("rotation"); it != entry.end()) {
        Quaternion q = t->localRotation();
        LoadContext lenient;
        if (!FieldCodec<Quaternion>::Read(*it, q, lenient, error)) {
            error = "'rotation': " + error;
            return false;
        }
        t->SetLocalRotation(q);
    }
    t->SetLocalPosition(pos);
    t->SetLocalScale(scale);
    return true;
}

// Builds a document and its templates. Call BuildUnit, then ResolveReferences, and Cleanup if
// either fails; error() then holds the first failure.
class Builder {
public:
    Builder(Scene* scene, const LiveObjects* live) : scene_(scene), live_(live), world_(World::Current()) {}

    // Builds one document; returns its roots (objects with no parent in the document).
    bool BuildUnit(const Json& doc, const std::string& file, int depth, std::vector<GameObject*>& roots,
                   Unit*& unitOut) {
        if (depth > kMaxPrefabDepth) return Fail(file + ": templates nest too deeply (a template includes itself?)");
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
            return Fail(file + ": expected {\"objects\": [...]}");
        // A deque keeps its elements in place when it grows at the end. The recursive call below
        // adds units while this reference is in use, and Deferred entries keep Unit pointers until
        // ResolveReferences.
        units_.push_back(Unit{file, {}});
        Unit& unit = units_.back();
        unitOut = &unit;
        // Parents and overrides wait until the loop is over: a parent may be listed after its
        // child.
        std::vector<std::pair<GameObject*, int64_t>> parents;
        std::vector<std::pair<GameObject*, const Json*>> instances;
        for (const Json& entry : doc["objects"]) {
            if (!entry.is_object()) return Fail(file + ": every entry of 'objects' must be an object");
            // Zero stands for no id: the object is not entered in the table, and "parent": 0
            // likewise means no parent.
            int64_t id = 0;
            if (auto it = entry.find("id"); it != entry.end()) {
                if (!it->is_number_integer()) return Fail(file + ": 'id' must be an integer");
                id = it->get<int64_t>();
            }
            std::string name = "GameObject";
            if (auto it = entry.find("name"); it != entry.end()) {
                if (!it->is_string()) return Fail(file + ": object id " + std::to_string(id) + ": 'name' must be a string");
                name = it->get<std::string>();
            }
            GameObject* go = nullptr;
            if (auto p = entry.find("prefab"); p != entry.end()) {
                if (!p->is_string()) return Fail(Describe(unit, name, id) + ": 'prefab' must be a path");
                std::string error;
                auto prefab = AssetDatabase::PrefabDocument(p->get<std::string>(), error);
                if (!prefab) return Fail(Describe(unit, name, id) + ": " + error);
                std::vector<GameObject*> subRoots;
                Unit* sub = nullptr;
                // The instance is built from the template's document each time, not copied from a
                // loaded template. Its objects land in the same created_ list and deferred_ queue,
                // so one Cleanup and one ResolveReferences cover both.
                if (!BuildUnit(*prefab, p->get<std::string>(), depth + 1, subRoots, sub)) return false;
                if (subRoots.size() != 1)
                    return Fail(Describe(unit, name, id) + ": template '" + p->get<std::string>() +
                                "' must have exactly one root object");
                go = subRoots.front();
                // Without a name in the entry the instance keeps its template's name, not the
                // "GameObject" default.
                if (entry.contains("name")) go->SetName(name);
                instances.emplace_back(go, &entry);
            } else {
                go = world_->CreateGameObject(name, scene_);
                created_.push_back(go);
                world_->OnComponentAdded(go, go->transform(), false);
                // Stays inactive until LoadDocument calls ComputeActivity on the finished tree.
                go->SetActiveInHierarchyRaw(false);
            }
            if (id != 0) {
                if (unit.ids.count(id)) return Fail(Describe(unit, name, id) + ": duplicate id");
                // For a template instance this is its root; objects deeper inside are reached with
                // a reference path.
                unit.ids[id] = go;
            }
            if (!ApplyObjectFields(entry, go, unit, id)) return false;
            // An instance takes its components from the template; changes to them go through
            // overrides.
            if (!entry.contains("prefab") && !BuildComponents(entry, go, unit, id)) return false;
            if (auto pa = entry.find("parent"); pa != entry.end() && !pa->is_null()) {
                if (!pa->is_number_integer()) return Fail(Describe(unit, name, id) + ": 'parent' must be an id");
                if (pa->get<int64_t>() != 0) parents.emplace_back(go, pa->get<int64_t>());
            }
            // The entry just queued a parent, so it is not a root.
            if (!parents.empty() && parents.back().first == go) continue;
            roots.push_back(go);
        }
        for (auto& [go, pid] : parents) {
            auto it = unit.ids.find(pid);
            if (it == unit.ids.end())
                return Fail(Describe(unit, go->name(), 0) + ": unknown parent id " + std::to_string(pid));
            GameObject* parent = dynamic_cast<GameObject*>(it->second);
            // The table holds game objects and components, so a parent id may name a component,
            // which stands for its object.
            if (!parent) parent = dynamic_cast<Component*>(it->second)->gameObject();
            // A parent with 127 levels above it is accepted and its child gets 128; one with 128
            // is refused.
            if (LevelsAbove(parent->transform(), kMaxHierarchyDepth) >= kMaxHierarchyDepth)
                return Fail(Describe(unit, go->name(), 0) + ": objects nest deeper than " +
                            std::to_string(kMaxHierarchyDepth) + " levels");
            // Tested before linking: a loop of parents would leave the recursive walkers without
            // an end.
            if (parent->transform()->IsChildOf(go->transform()))
                return Fail(Describe(unit, go->name(), 0) + ": parent cycle");
            go->transform()->SetParentRaw(parent->transform());
        }
        // Parents given after their children can still make a chain too deep.
        for (auto& [go, pid] : parents)
            if (LevelsAbove(go->transform(), kMaxHierarchyDepth) > kMaxHierarchyDepth)
                return Fail(Describe(unit, go->name(), 0) + ": objects nest deeper than " +
                            std::to_string(kMaxHierarchyDepth) + " levels");
        // Overrides of template instances come last: their paths may name children set up above.
        for (auto& [go, entry] : instances)
            if (!ApplyOverrides(*entry, go, unit)) return false;
        return true;
    }

    // Runs after the outermost BuildUnit, when the ids of the document and its templates are
    // complete, so references may point forward. A missing "live" target is skipped, a missing
    // "ref" id is an error.
    bool ResolveReferences() {
        for (auto& d : deferred_) {
            Object* target = nullptr;
            if (d.live) {
                if (live_) {
                    auto it = live_->find(d.id);
                    if (it != live_->end()) target = it->second.get();
                }
                if (!target) continue;  // the original's outside target is gone: the reference stays empty
            } else {
                auto it = d.unit->ids.find(d.id);
                if (it == d.unit->ids.end()) return Fail(d.where + ": unknown reference id " + std::to_string(d.id));
                target = it->second;
                // The path starts at the object, or at the owner of a component, and the target
                // becomes the game object found there.
                if (!d.path.empty()) {
                    GameObject* go = dynamic_cast<GameObject*>(target);
                    if (!go) go = dynamic_cast<Component*>(target)->gameObject();
                    Transform* t = go->transform()->Find(d.path);
                    if (!t) return Fail(d.where + ": reference path '" + d.path + "' not found");
                    target = t->gameObject();
                }
            }
            if (!d.assign(target)) return Fail(d.where + ": the referenced object does not fit the field's type");
        }
        return true;
    }

    // Frees what was built, without callbacks: nothing was brought to life yet.
    void Cleanup() {
        // Ptr handles, because destroying a root may take its children in the list along. Roots go
        // first; the second pass takes what is left.
        std::vector<Ptr<GameObject>> handles(created_.begin(), created_.end());
        for (auto& h : handles)
            if (GameObject* go = h.get(); go && !go->transform()->parent()) world_->DestroyNow(go);
        for (auto& h : handles)
            if (GameObject* go = h.get()) world_->DestroyNow(go);
    }

    const std::string& error() const { return error_; }
    const std::vector<GameObject*>& created() const { return created_; }
    Unit* firstUnit() { return units_.empty() ? nullptr : &units_.front(); }

private:
    // Keeps the first message and returns false, so callers can write return Fail(...) and an
    // outer failure does not hide the inner cause.
    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    bool ApplyObjectFields(const Json& entry, GameObject* go, Unit& unit, int64_t id) {
        std::string error;
        if (auto it = entry.find("tag"); it != entry.end()) {
            if (!it->is_string()) return Fail(Describe(unit, go->name(), id) + ": 'tag' must be a string");
            go->SetTag(it->get<std::string>());
        }
        if (auto it = entry.find("layer"); it != entry.end()) {
            if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 31)
                return Fail(Describe(unit, go->name(), id) + ": 'layer' must be 0 to 31");
            go->SetLayer(it->get<int>());
        }
        if (auto it = entry.find("active"); it != entry.end()) {
            if (!it->is_boolean()) return Fail(Describe(unit, go->name(), id) + ": 'active' must be true or false");
            go->SetActiveSelfRaw(it->get<bool>());
        }
        if (!ReadTransform(entry, go->transform(), error)) return Fail(Describe(unit, go->name(), id) + ": " + error);
        return true;
    }

    bool ReadComponentFields(const Json& fields, Component* c, const TypeInfo& info, Unit& unit,
                             const std::string& where) {
        if (!fields.is_object()) return Fail(where + ": 'fields' must be an object");
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const FieldInfo* f = info.FindField(it.key());
            const std::string fieldWhere = where + ": field '" + it.key() + "'";
            if (!f) return Fail(fieldWhere + ": no such field");
            // References in these fields are tied to the unit passed in. For an override that is
            // the document holding the override, so its ids are meant and not the template's.
            DocumentContext ctx(&unit, deferred_, fieldWhere);
            std::string error;
            if (!f->read(c, it.value(), ctx, error)) return Fail(fieldWhere + ": " + error);
        }
        return true;
    }

    bool BuildComponents(const Json& entry, GameObject* go, Unit& unit, int64_t id) {
        auto comps = entry.find("components");
        if (comps == entry.end()) return true;
        if (!comps->is_array()) return Fail(Describe(unit, go->name(), id) + ": 'components' must be an array");
        for (const Json& cj : *comps) {
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                return Fail(Describe(unit, go->name(), id) + ": a component needs a \"type\"");
            const std::string typeName = cj["type"].get<std::string>();
            const std::string where = Describe(unit, go->name(), id) + ": component '" + typeName + "'";
            const TypeInfo* info = TypeRegistry::FindByName(typeName);
            if (!info) return Fail(where + ": unknown type");
            Component* c = nullptr;
            // An object is created with its transform, so the entry gives that one an id and
            // fields instead of adding a second.
            if (typeName == "Transform") {
                c = go->transform();
            } else {
                if (!info->factory) return Fail(where + ": type cannot be created");
                std::unique_ptr<Object> made = info->factory();
                auto* comp = dynamic_cast<Component*>(made.get());
                if (!comp) return Fail(where + ": type is not a component");
                made.release();
                c = go->AddComponentOwned(std::unique_ptr<Component>(comp), false);
            }
            if (auto cid = cj.find("id"); cid != cj.end()) {
                if (!cid->is_number_integer()) return Fail(where + ": 'id' must be an integer");
                // Components and objects share the id table, so an id must be unique across both.
                if (unit.ids.count(cid->get<int64_t>())) return Fail(where + ": duplicate id");
                unit.ids[cid->get<int64_t>()] = c;
            }
            if (auto en = cj.find("enabled"); en != cj.end()) {
                auto* b = dynamic_cast<Behaviour*>(c);
                if (!en->is_boolean() || !b) return Fail(where + ": 'enabled' must be a boolean on a behaviour");
                b->SetEnabledRaw(en->get<bool>());
            }
            if (auto fields = cj.find("fields"); fields != cj.end())
                if (!ReadComponentFields(*fields, c, *info, unit, where)) return false;
        }
        return true;
    }

    // An override names a target below the instance's root, or the root itself when 'path' is
    // missing or empty. It can change object settings and, with 'component', the fields of a
    // component that is there already; it does not add components.
    bool ApplyOverrides(const Json& entry, GameObject* root, Unit& unit) {
        auto list = entry.find("overrides");
        if (list == entry.end()) return true;
        if (!list->is_array()) return Fail(Describe(unit, root->name(), 0) + ": 'overrides' must be an array");
        for (const Json& o : *list) {
            if (!o.is_object()) return Fail(Describe(unit, root->name(), 0) + ": an override must be an object");
            std::string path;
            if (auto it = o.find("path"); it != o.end()) {
                if (!it->is_string()) return Fail(Describe(unit, root->name(), 0) + ": override 'path' must be a string");
                path = it->get<std::string>();
            }
            GameObject* target = root;
            if (!path.empty()) {
                Transform* t = root->transform()->Find(path);
                if (!t) return Fail(Describe(unit, root->name(), 0) + ": override path '" + path + "' not found");
                target = t->gameObject();
            }
            if (!ApplyObjectFields(o, target, unit, 0)) return false;
            if (auto comp = o.find("component"); comp != o.end()) {
                if (!comp->is_string()) return Fail(Describe(unit, target->name(), 0) + ": 'component' must be a name");
                const std::string where =
                    Describe(unit, target->name(), 0) + ": override of component '" + comp->get<std::string>() + "'";
                Component* c = target->FindComponentByTypeName(comp->get<std::string>());
                if (!c) return Fail(where + ": the object has no such component");
                const TypeInfo* info = TypeRegistry::Find(typeid(*c));
                if (!info) return Fail(where + ": unknown type");
                if (auto fields = o.find("fields"); fields != o.end())
                    if (!ReadComponentFields(*fields, c, *info, unit, where)) return false;
            }
        }
        return true;
    }

    Scene* scene_;
    const LiveObjects* live_;
    World* world_;
    std::deque<Unit> units_;
    std::vector<Deferred> deferred_;
    std::vector<GameObject*> created_;
    std::string error_;
};

}  // namespace

// An object is active in the hierarchy when its own flag and its parent's state are both on. With
// the root's flag off, the whole subtree turns inactive while the children keep their own flags.
void ComputeActivity(GameObject* go, bool parentActive) {
    const bool now = parentActive && go->activeSelf();
    go->SetActiveInHierarchyRaw(now);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) ComputeActivity(t->GetChild(i)->gameObject(), now);
}

// The common path behind SceneLoader::Load. live, when given, resolves "live" references.
// beforeActivate runs on each root once it is attached but before its activity is worked out, so a
// change to its active flag there still counts.
SceneLoader::Result LoadDocument(const Json& document, const std::string& fileName, Scene* scene, Transform* parent,
                                 bool activate, const LiveObjects* live,
                                 const std::function<void(GameObject*)>& beforeActivate) {
    SceneLoader::Result result;
    World* world = World::Current();
    if (!world) {
        result.error = fileName + ": no world";
        return result;
    }
    if (!scene) scene = parent ? parent->gameObject()->scene() : world->ActiveScene();
    Builder builder(scene, live);
    Unit* unit = nullptr;
    std::vector<GameObject*> roots;
    const bool ok = builder.BuildUnit(document, fileName, 0, roots, unit) && builder.ResolveReferences();
    if (!ok) {
        result.error = builder.error();
        // Works because the roots are not attached to parent yet: Cleanup finds them by their
        // missing parent.
        builder.Cleanup();
        return result;
    }
    // Just the outermost document's ids; a template's ids mean nothing outside its own unit.
    if (unit)
        for (auto& [id, obj] : unit->ids) result.ids[id] = obj;
    result.ok = true;
    result.roots = roots;
    result.objects = builder.created();
    for (GameObject* root : roots) {
        if (parent) root->transform()->SetParentRaw(parent);
        if (beforeActivate) beforeActivate(root);
        ComputeActivity(root, parent ? parent->gameObject()->activeInHierarchy() : !scene->isHidden());
    }
    // After the loop, so that the activity of the whole set is settled before the first object is
    // activated. Without activate, the caller gets built but dormant objects, as
    // AssetDatabase::LoadPrefab needs.
    if (activate) world->Activate(result.objects);
    return result;
}

SceneLoader::Result SceneLoader::Load(const Json& document, const std::string& fileName, Scene* scene,
                                      Transform* parent, bool activate) {
    return LoadDocument(document, fileName, scene, parent, activate, nullptr, {});
}

// ---------------------------------------------------------------- writing

namespace {

// Writes a tree in the format Builder reads. Write has to fill ids_ before a field is written,
// because WriteReference looks there first.
class TreeWriter : public SaveContext {
public:
    TreeWriter(LiveObjects& live) : live_(live) {}

    // Chooses the form by where the target is: inside the tree "ref", known to AssetDatabase by
    // path "asset" or "prefab", otherwise "live" with the instance id.
    Json WriteReference(const Object* object) override {
        if (!object) return nullptr;
        // Transforms are not written as components: a reference to one names its object.
        if (const auto* t = dynamic_cast<const Transform*>(object))
            if (auto it = ids_.find(t->gameObject()); it != ids_.end()) return Json{{"ref", it->second}};
        if (auto it = ids_.find(object); it != ids_.end()) return Json{{"ref", it->second}};
        const std::string asset = AssetDatabase::PathOf(object);
        if (!asset.empty()) {
            if (dynamic_cast<const GameObject*>(object)) return Json{{"prefab", asset}};
            return Json{{"asset", asset}};
        }
        // The handle in the table lets a later load find the object, or see that it is gone. The
        // cast is there for the Ptr<Object>; the object is not changed here.
        live_[object->GetInstanceID()] = Ptr<Object>(const_cast<Object*>(object));
        return Json{{"live", object->GetInstanceID()}};
    }

    Json Write(GameObject* root) {
        std::vector<GameObject*> all;
        root->ForEachInHierarchy([&](GameObject* go) { all.push_back(go); });
        // Numbers start at 1 because 0 means no id on reading. Objects come first: with two
        // objects of two components each, the objects get 1 and 2 and the components 3 to 6.
        int64_t next = 1;
        for (GameObject* go : all) ids_[go] = next++;
        for (GameObject* go : all)
            for (const auto& c : go->components()) ids_[c.get()] = next++;
        Json objects = Json::array();
        for (GameObject* go : all) {
            Json e;
            e["id"] = ids_[go];
            e["name"] = go->name();
            e["tag"] = go->tag();
            e["layer"] = go->layer();
            e["active"] = go->activeSelf();
            // The root's own parent is left out, so it loads as a root; other parents are in the
            // tree and have an id already.
            if (go != root) e["parent"] = ids_[go->transform()->parent()->gameObject()];
            SaveContext plain;
            e["position"] = FieldCodec<Vector3>::Write(go->transform()->localPosition(), plain);
            e["rotation"] = FieldCodec<Quaternion>::Write(go->transform()->localRotation(), plain);
            e["scale"] = FieldCodec<Vector3>::Write(go->transform()->localScale(), plain);
            Json comps = Json::array();
            for (const auto& c : go->components()) {
                if (c.get() == go->transform()) continue;
                const Component& component = *c;
                const TypeInfo* info = TypeRegistry::Find(typeid(component));
                if (!info || !info->factory) {
                    Log::Warning("Instantiate: component " + c->TypeName() + " on '" + go->name() +
                                 "' is not registered and is not copied");
                    continue;
                }
                Json cj;
                cj["type"] = info->name;
                cj["id"] = ids_[c.get()];
                if (auto* b = dynamic_cast<const Behaviour*>(c.get())) cj["enabled"] = b->enabled();
                Json fields = Json::object();
                for (const FieldInfo* f : info->AllFields()) fields[f->name] = f->write(c.get(), *this);
                cj["fields"] = std::move(fields);
                comps.push_back(std::move(cj));
            }
            e["components"] = std::move(comps);
            objects.push_back(std::move(e));
        }
        return Json{{"objects", std::move(objects)}};
    }

    int64_t IdOf(const Object* o) const {
        auto it = ids_.find(o);
        return it == ids_.end() ? 0 : it->second;
    }

private:
    LiveObjects& live_;
    std::unordered_map<const Object*, int64_t> ids_;
};

}  // namespace

// Fills live with the outside objects the tree refers to; pass it to LoadDocument to restore those
// references. idsOut, if given, receives the number of each object and component, transforms too,
// though no component entry carries a transform's number.
Json WriteDocument(GameObject* root, LiveObjects& live, std::unordered_map<const Object*, int64_t>* idsOut) {
    TreeWriter writer(live);
    Json doc = writer.Write(root);
    if (idsOut) {
        root->ForEachInHierarchy([&](GameObject* go) {
            (*idsOut)[go] = writer.IdOf(go);
            for (const auto& c : go->components()) (*idsOut)[c.get()] = writer.IdOf(c.get());
        });
    }
    return doc;
}

// The live table ends with this call, so references to outside objects that are not assets come
// back empty when the result is loaded with Load. A null root gives a document with no objects.
Json SceneLoader::Write(GameObject* root) {
    LiveObjects live;
    return root ? WriteDocument(root, live, nullptr) : Json{{"objects", Json::array()}};
}

}  // namespace engine
