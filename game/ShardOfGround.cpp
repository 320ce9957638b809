/*
 * Runs a ground shard from its first blow to its disappearance. TakeDamage lowers the health, and
 * the breaking blow passes to StartFalling, which sends a gem shard to the player and lets a plain
 * one drop. The gem is counted when its flight ends, not when the shard breaks. The isInactive
 * flag marks a shard as broken or removed, and from then on blows are refused.
 */
#include "game/ShardOfGround.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/ABSettings.h"
#include "game/Enemy.h"
#include "game/Factories.h"
#include "game/Constants.h"
#include "game/FeedbackServices.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/MinerGround.h"
#include "game/PlayerController.h"
#include "game/RandomizeGemsSpawn.h"
#include "toolkit/WarnOnce.h"

ISLE_TYPE(ShardOfGround) {
    type.Base<engine::Behaviour>()
        .Field("IndexInList", &ShardOfGround::IndexInList)
        .Field("Rigidbody", &ShardOfGround::Rigidbody)
        .Field("Mesh", &ShardOfGround::Mesh)
        .Field("IsDisable", &ShardOfGround::IsDisable);
}

namespace {

// The skin bonus of the cohort, counted once: with both flags on the outfit's wins, as for the tank.
float CohortBonus(SkinBuff buff) {
    if (ABSettings::IsBuffsV1()) return Feedback<SkinBonuses>::Get().Outfit(buff);
    if (ABSettings::IsBuffsV2()) return Feedback<SkinBonuses>::Get().Part(buff);
    return 0;
}
float DigBonus() { return CohortBonus(SkinBuff::PowerDig); }
float GemBonus() { return CohortBonus(SkinBuff::MoreGems); }
// A gem counts once, or the double-gem booster's count while it runs.
int GemAddative() { return Feedback<BoosterBonuses>::Get().GemCount(); }

}  // namespace

void ShardOfGround::SetActive(bool value) { gameObject()->SetActive(value); }
bool ShardOfGround::activeSelf() const { return gameObject()->activeSelf(); }

// Takes the shard out without a fall, a gem or an enemy; the flag makes later blows return false.
void ShardOfGround::MarkRemoved() {
    isInactive = true;
    gameObject()->SetActive(false);
}

bool ShardOfGround::TakeDamage(double damage) {
    if (IsDisable || isInactive) return false;
    // A shard that was switched off but still stands is shown again when hit.
    SetActive(true);
    // The bonus is a fraction on top of the damage: 10 damage with a bonus of 0.25 takes off 12.5.
    Health -= damage + damage * DigBonus();
    if (Health > 0) return false;
    StartFalling();
    OfferEnemy();
    return true;
}

void ShardOfGround::OfferEnemy() {
    if (!ABSettings::IsSpawnSmallEnemies()) return;
    Factories* factories = Factories::Instance();
    FactoryEnemies* factory = factories ? factories->FactoryEnemies() : nullptr;
    if (!factory) {
        WarnOnce::Warning("ShardOfGround: small enemies are on but the scene has no enemy factory; none spawn");
        return;
    }
    PlayerController* player = PlayerController::Instance();
    // Checked once before the loop, so both draws of one broken shard may still spawn an enemy.
    if (!player || factories->HasSmallEnemy()) return;
    const engine::Transform* p = player->transform();
    for (int i = 0; i < 2; ++i) {
        const int r = engine::Random::Range(0, 500);
        // Only 0, 1 and 2 spawn something: 0 a Spider, 1 a Blue and 2 a Red, the last two placed
        // 0.1 lower.
        if (r > 2) continue;
        const engine::Vector3 behind = p->position() - p->forward() * 2.0f;
        Enemy* enemy = r == 0 ? factory->Spawn(TypeEnemy::Spider, behind)
                              : factory->Spawn(r == 1 ? TypeEnemy::Blue : TypeEnemy::Red, behind - p->up() * 0.1f);
        if (!enemy) continue;
        enemy->transform()->LookAt(p->position());
        factories->Enemies().emplace_back(enemy);
    }
}

void ShardOfGround::StartFalling() {
    // Set first, so a further blow during the fall or flight cannot break the shard a second time.
    isInactive = true;
    gameObject()->SetLayer(kBrokenLayer);
    // The spawner must drop the shard while it can still be reached through the parents.
    if (auto* spawner = GetComponentInParent<RandomizeGemsSpawn>(true)) spawner->ForgetShard(this);
    if (IndexGem >= 0)
        FlyToPlayer();
    else
        Fall();
}

void ShardOfGround::Fall() {
    Feedback<SoundCues>::Get().PlayAt(SoundCueAt::FallingGround, transform()->position());
    // The engine has no mesh colliders: a box around the shard stands in for its convex hull.
    if (!GetComponent<engine::BoxCollider>()) gameObject()->AddComponent<engine::BoxCollider>();
    engine::Rigidbody* body = Rigidbody ? Rigidbody.get() : GetComponent<engine::Rigidbody>();
    if (body) {
        // A kinematic body ignores forces, so this has to come before the push and the spin.
        body->isKinematic = false;
        const engine::Vector3 toPick = (GroundDetector::Position() - transform()->position()).normalized();
        // Normalised again after the backward lean is added, so the push has the same strength of
        // 2.5 whatever the distance to the pick.
        body->AddForce((toPick + engine::Vector3::back()).normalized() * 2.5f, engine::ForceMode::Impulse);
        body->AddTorque(engine::Random::insideUnitSphere() * 90.0f, engine::ForceMode::Impulse);
    }
    // The upper end is raised to at least 0.5, so a shorter setting cannot turn the range upside
    // down.
    const float delay = engine::Random::Range(0.5f, std::max(0.5f, GameSettings::TimeFallingShardOfGround()));
    const float shrink = static_cast<float>(engine::Random::Range(1, 3));
    const engine::Ptr<ShardOfGround> self(this);
    engine::Tween::DelayedCall(delay, [self, shrink] {
        // The shard may be destroyed during the wait, so the pointer is checked here and again
        // after the shrink.
        if (!self) return;
        engine::TweenExt::DOScale(self->transform(), 0.0f, shrink).SetUpdate(engine::UpdateTime::Scaled).OnComplete([self] {
            if (self) self->gameObject()->SetActive(false);
        });
    }, engine::UpdateTime::Scaled).SetTarget(gameObject());
}

void ShardOfGround::FlyToPlayer() {
    // Tweens keep running on inactive objects, so a culled slice never freezes a flight.
    const engine::Vector3 start = transform()->position();
    const engine::Vector3 startScale = transform()->localScale();
    // Shared by the getter and the setter, so the value outlives this call for as long as the
    // tween holds them.
    auto progress = std::make_shared<float>(0.0f);
    const engine::Ptr<ShardOfGround> self(this);
    engine::Tween::To<float>([progress] { return *progress; },
                             [progress, self, start, startScale](float k) {
                                 *progress = k;
                                 if (!self) return;
                                 // The player is looked up on every step, so the flight follows a
                                 // moving player. Without one the shard rises one unit above its
                                 // start.
                                 PlayerController* player = PlayerController::Instance();
                                 const engine::Vector3 target =
                                     (player ? player->transform()->position() : start) + engine::Vector3::up();
                                 // Position and size are both taken from the starting values, not
                                 // the current ones: at k = 0.5 the shard is halfway to the target
                                 // and half its size.
                                 self->transform()->SetPosition(engine::Vector3::Lerp(start, target, k));
                                 self->transform()->SetLocalScale(engine::Vector3::Lerp(startScale, engine::Vector3::zero(), k));
                             },
                             1.0f, 0.35f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::UpdateTime::Scaled)
        .SetTarget(gameObject())
        .OnComplete([self] {
            // A shard destroyed in flight ends here without its gem being counted.
            if (!self) return;
            self->gameObject()->SetActive(false);
            self->CountGem();
        });
}

void ShardOfGround::CountGem() {
    const int a = GemAddative();
    auto& gems = InventoryController::Gems.MutableValue();
    if (IndexGem >= 0 && IndexGem < static_cast<int>(gems.size())) {
        // The bonus part is cut to a whole number: with a = 2 and a bonus of 0.5 this adds 2 + 1 =
        // 3, while with a = 1 it adds just 1.
        gems[IndexGem] += a + static_cast<int>(GemBonus() * a);
    } else {
        engine::Log::Warning("ShardOfGround " + gameObject()->name() + ": gem kind " + std::to_string(IndexGem) +
                             " is not in the gem store; gem not counted");
    }
    TellQuestDeed(QuestSlot::Heavy, TypeQuest::MineGems);
    // The tally takes the count without the skin bonus.
    Feedback<AnalyticsEvents>::Get().AddTally(Constants::GemsPerLevel, static_cast<float>(a));
    // MutableValue gave direct access to the list, so the change is announced here, after the
    // count is in place.
    InventoryController::Gems.InvokeUpdate();
    Feedback<EconomyEffects>::Get().SpawnGemParticles(a, IndexGem);
    Feedback<SoundCues>::Get().Play(SoundCue::GettingGems);
}
