#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "progression/BoosterType.h"

// A timed booster. The templates held by the booster settings are the running boosters themselves,
// so a kind never runs twice and its state lives on its template.
class Booster {
public:
    using Particles = std::vector<engine::Ptr<engine::ParticleSystem>>;

    float DefaultTime = 0;
    BoosterType Type = BoosterType::Default;
    float Timer = 0;
    // Set by the booster controller on every start: queues the booster for removal.
    std::function<void()> OnDestroyBonus;
    Particles particles;
    // The store key of the time left.
    std::string Name;

    Booster() = default;
    Booster(const Booster& other) : DefaultTime(other.DefaultTime), Type(other.Type), Timer(other.Timer) {}
    Booster& operator=(const Booster&) = delete;
    virtual ~Booster() = default;

    virtual void Initialize(Particles effects);
    virtual void DestroyBooster();
    virtual void Update(float deltaTime);
    void AddTime(float seconds);

    // The time left in whole seconds, cut towards zero.
    int TimerSeconds() const;
    // Writes the time left under `Name`.
    void SaveTimer() const;

    // The designer fields every booster shares.
    template <class T>
    static void Describe(engine::TypeBuilder<T>& type) {
        type.Field("DefaultTime", static_cast<float T::*>(&Booster::DefaultTime))
            .Field("Name", static_cast<std::string T::*>(&Booster::Name));
    }
};
