/*
 * Declares a container that moves through its own transform and sends particle commands to its
 * list of systems.
 */
#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Component.h"

// A group of particle systems handled as one.
class ParticlesContainer : public engine::Behaviour {
public:
    std::vector<engine::Ptr<engine::ParticleSystem>> particleSystems;
    // Filled in Awake; the container's own methods do not read it.
    engine::Ptr<engine::Transform> containerTransform;

    engine::Vector3 Position();
    void SetPosition(engine::Vector3 value);
    void SetParent(engine::Transform* parent, bool worldPositionStays);
    void Clear();
    void Stop();
    void Play(bool withChildren);
    void Emit(int count);

    void Awake() override;

private:
    // Empty or destroyed entries are skipped, so the list may have gaps.
    template <class F>
    void ForEach(F f) {
        for (const auto& ps : particleSystems)
            if (ps) f(*ps);
    }
};
