#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/World.h"

// The scene instance of T kept in `cache`: looked up again among the active objects of the loaded
// scenes while the cache is empty or its object has been destroyed.
template <class T>
T* CachedSceneInstance(engine::Ptr<T>& cache) {
    if (!cache) {
        auto* world = engine::World::Current();
        if (!world) return nullptr;
        cache = world->FindObjectOfType<T>();
    }
    return cache.get();
}

// Base of the scene managers: a component placed once in a scene, reached through T::Instance().
// The cache is refilled from the active objects of the loaded scenes while it is empty or its
// object has been destroyed; it is cleared when any object of T is destroyed.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() { return CachedSceneInstance(instance); }

    // A deriving class with its own handler does not clear the cache; the destroyed test in
    // Instance() still makes the next access search again.
    void OnDestroy() override { instance = nullptr; }

private:
    static inline engine::Ptr<T> instance;
};
