/*
 * Declares the effect player for tool upgrades, with one template and one pool for each of the two
 * tools.
 */
#pragma once
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "toolkit/Singleton.h"

// The short effects played at the character on a tool upgrade.
class ToolsUpgradeEffectController : public Singleton<ToolsUpgradeEffectController> {
public:
    engine::Ptr<engine::ParticleSystem> balon;
    engine::Ptr<engine::ParticleSystem> pick;
    int sizePool = 2;
    // Holds idle effects; Play removes one for as long as it runs.
    std::vector<engine::Ptr<engine::ParticleSystem>> balonPool;
    std::vector<engine::Ptr<engine::ParticleSystem>> pickPool;

    static void BalonUpgrade();
    static void PickUpgrade();

    void Start() override;

private:
    void Play(bool isBalon);
};
