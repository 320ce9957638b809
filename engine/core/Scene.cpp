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

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    if (!object) return;
    object->SetSceneSlot(objects_.size());
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    // Each object knows its slot; the search is only a fallback.
    const size_t slot = object ? object->sceneSlot() : 0;
    if (slot < objects_.size() && objects_[slot].get() == object) {
        hasHoles_ = true;
        return std::move(objects_[slot]);
    }
    auto it = std::find_if(objects_.rbegin(), objects_.rend(), [&](const auto& p) { return p.get() == object; });
    if (it == objects_.rend()) return nullptr;
    hasHoles_ = true;
    return std::move(*it);
}

void Scene::Compact() {
    if (!hasHoles_) return;
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->SetSceneSlot(i);
    hasHoles_ = false;
}

}  // namespace engine
