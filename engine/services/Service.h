#pragma once
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {

// Base of the platform services (publisher SDK, remote configuration, haptics, localization).
// Each lives in the current world, so every test world starts with a fresh stand-in.
class Service {
public:
    virtual ~Service() = default;
    // Once per frame, before input is read.
    virtual void Tick() {}
};

// Holds one world's implementation of the service interface I.
template <class I>
class ServiceSlot : public WorldSystem {
public:
    explicit ServiceSlot(std::unique_ptr<I> s) : service(std::move(s)) {}
    void BeginFrame() override {
        if (service) service->Tick();
    }
    std::unique_ptr<I> service;
};

// The current world's I, made as Local on first use.
template <class I, class Local>
I& CurrentService() {
    World* w = World::Current();
    if (!w) {
        // Without a world there is no frame to deliver callbacks on; a plain instance still answers.
        static Local detached;
        return detached;
    }
    auto* slot = w->GetSystem<ServiceSlot<I>>();
    if (!slot) slot = w->AddSystem<ServiceSlot<I>>(std::make_unique<Local>());
    if (!slot->service) slot->service = std::make_unique<Local>();
    return *slot->service;
}

// Replaces the current world's I (a desktop front may install its own).
template <class I>
void InstallService(std::unique_ptr<I> service) {
    World* w = World::Current();
    if (!w) {
        Log::Error("InstallService: no current world");
        return;
    }
    if (auto* slot = w->GetSystem<ServiceSlot<I>>())
        slot->service = std::move(service);
    else
        w->AddSystem<ServiceSlot<I>>(std::move(service));
}

}  // namespace engine
