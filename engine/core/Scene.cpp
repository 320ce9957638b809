#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& go : objects_)
        if (go && !go->transform()->parent()) roots.push_back(go.get());
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) { objects_.push_back(std::move(object)); }

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(objects_.rbegin(), objects_.rend(), [&](const auto& p) { return p.get() == object; });
    if (it == objects_.rend()) return nullptr;
    hasHoles_ = true;
    return std::move(*it);
}

void Scene::Compact() {
    if (!hasHoles_) return;
    std::erase(objects_, nullptr);
    hasHoles_ = false;
}

}  // namespace engine
