#pragma once
#include "engine/core/Json.h"
#include <functional>
#include <unordered_map>

#include "engine/core/Ptr.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

// Objects outside a written tree that its references point at, by instance id.
using LiveObjects = std::unordered_map<int64_t, Ptr<Object>>;

struct LoadOutput;
SceneLoader::Result LoadDocument(const Json& document, const std::string& fileName, Scene* scene,
                                 Transform* parent, bool activate, const LiveObjects* live,
                                 const std::function<void(GameObject*)>& beforeActivate);
// Sets activeInHierarchy through a tree built without lifecycle (before it is brought to life).
void ComputeActivity(GameObject* go, bool parentActive);
Json WriteDocument(GameObject* root, LiveObjects& live, std::unordered_map<const Object*, int64_t>* ids);

}  // namespace engine
