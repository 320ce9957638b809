#include "engine/scene/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoaderDetail.h"

namespace engine {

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
    LiveObjects live;
    std::unordered_map<const Object*, int64_t> ids;
    const auto doc = WriteDocument(root, live, &ids);
    const Vector3 worldPos = root->transform()->position();
    const Quaternion worldRot = root->transform()->rotation();
    const std::string cloneName = root->name() + "(Clone)";
    Scene* scene = options.parent ? options.parent->gameObject()->scene() : world->ActiveScene();
    auto result = LoadDocument(doc, "Instantiate '" + root->name() + "'", scene, options.parent, true, &live,
                               [&](GameObject* copy) {
                                   copy->SetName(cloneName);
                                   Transform* t = copy->transform();
                                   if (options.hasPose) {
                                       t->SetPosition(options.position);
                                       t->SetRotation(options.rotation);
                                   } else if (options.parent && options.worldPositionStays) {
                                       t->SetPosition(worldPos);
                                       t->SetRotation(worldRot);
                                   }
                               });
    if (!result.ok || result.roots.empty()) {
        Log::Error("Instantiate: " + result.error);
        return nullptr;
    }
    auto it = ids.find(original);
    if (it == ids.end()) return result.roots.front();
    auto copy = result.ids.find(it->second);
    return copy == result.ids.end() ? nullptr : copy->second;
}

}  // namespace engine
