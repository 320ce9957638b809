#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Builds objects from scene and prefab documents and writes live objects back into that form.
//
// Document: {"objects": [entry, ...]}. An entry is either an object
//   {"id": 1, "name": "...", "tag": "...", "layer": 0, "active": true, "parent": 0 (or absent),
//    "position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z],
//    "components": [{"type": "Name", "id": 11, "fields": {...}}]}
// or a template instance {"id": 2, "prefab": "prefabs/x.json", "parent": 1, name/active/transform overrides,
//    "overrides": [{"path": "Child/Sub" (empty: the root), "active": bool, "component": "Type", "fields": {...}}]}.
// Field references: {"ref": id[, "path": "Child/Sub"]} within the document, {"asset": "..."}, {"prefab": "..."}.
class SceneLoader {
public:
    struct Result {
        bool ok = false;
        std::string error;
        std::vector<GameObject*> roots;
        std::vector<GameObject*> objects;
        // The document's ids and what they became (objects and components).
        std::unordered_map<int64_t, class Object*> ids;
    };

    // Loads the document into `scene` (under `parent` when given) and brings the objects to life
    // (Awake and OnEnable in execution order) unless `activate` is false. On error nothing is left behind.
    static Result Load(const Json& document, const std::string& fileName, Scene* scene,
                       Transform* parent = nullptr, bool activate = true);

    // Writes an object tree in document form (designer fields only). References inside the tree become
    // {"ref": id}; references outside it stay pointing at the same live objects.
    static Json Write(GameObject* root);
};

}  // namespace engine
