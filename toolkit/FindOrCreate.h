#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/World.h"

namespace Utilities {

// The cached component while it exists; else the first active one among the loaded scenes; else a
// new object of that name with a new T (`created` tells). The result is cached. Null without a world.
template <class T>
T* FindOrCreate(engine::Ptr<T>& cache, const std::string& objectName, bool* created = nullptr) {
    if (created) *created = false;
    if (cache) return cache.get();
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    T* found = world->FindObjectOfType<T>();
    if (!found) {
        found = engine::GameObject::Create(objectName)->AddComponent<T>();
        if (created) *created = true;
    }
    cache = found;
    return found;
}

}  // namespace Utilities
