/*
 * Plays a particle effect at the player's position when a tool is upgraded. Start fills a pool for
 * each tool, Play takes an effect from it, and a delayed call puts the effect back after its
 * duration. The static entry points do nothing when there is no instance.
 */
#include "economy/ToolsUpgradeEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tween.h"
#include "game/PlayerController.h"

ISLE_TYPE(ToolsUpgradeEffectController) {
    type.Base<engine::Behaviour>()
        .Field("balon", &ToolsUpgradeEffectController::balon)
        .Field("pick", &ToolsUpgradeEffectController::pick)
        .Field("sizePool", &ToolsUpgradeEffectController::sizePool);
}

void ToolsUpgradeEffectController::BalonUpgrade() {
    if (auto* c = Instance()) c->Play(true);
}

void ToolsUpgradeEffectController::PickUpgrade() {
    if (auto* c = Instance()) c->Play(false);
}

void ToolsUpgradeEffectController::Start() {
    for (int i = 0; i < sizePool; ++i) {
        if (balon) {
            auto* e = engine::Instantiate(balon.get(), transform());
            e->gameObject()->SetActive(false);
            balonPool.emplace_back(e);
        }
        if (pick) {
            auto* e = engine::Instantiate(pick.get(), transform());
            e->gameObject()->SetActive(false);
            pickPool.emplace_back(e);
        }
    }
}

void ToolsUpgradeEffectController::Play(bool isBalon) {
    auto& pool = isBalon ? balonPool : pickPool;
    engine::ParticleSystem* effect = nullptr;
    // An effect leaves its pool while in use, so quick upgrades do not share one. With sizePool at
    // 2, a third upgrade in that time creates another effect, which joins the pool later.
    while (!pool.empty() && !effect) {
        effect = pool.front().get();
        pool.erase(pool.begin());
    }
    if (effect) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    } else {
        engine::ParticleSystem* source = (isBalon ? balon : pick).get();
        // With neither a pooled effect nor a template, the upgrade goes without an effect.
        if (!source) return;
        effect = engine::Instantiate(source, transform());
        effect->gameObject()->SetActive(true);
    }
    if (PlayerController* player = PlayerController::Instance()) effect->transform()->SetPosition(player->transform()->position());
    // The controller or the effect may be gone when the delay ends, so the callback tests both.
    engine::Ptr<ToolsUpgradeEffectController> self(this);
    engine::Ptr<engine::ParticleSystem> held(effect);
    engine::Tween::DelayedCall(effect->main.duration, [self, held, isBalon] {
        if (!self || !held) return;
        if (isBalon) held->gameObject()->SetActive(false);
        (isBalon ? self->balonPool : self->pickPool).push_back(held);
    }).SetLink(this);
}
