/*
 * Pays a chest's money in equal shares, one per part. Payout fixes the share, then either drops
 * bills part by part or lets the pickup rise, after which OnEndMoveUp sends the parts off as
 * coins. Both routines end by destroying the pickup.
 */
#include "progression/ChestMoney.h"

#include "economy/MoneySpawner.h"
#include "economy/ParticleValuesSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "game/ABSettings.h"
#include "game/Constants.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/InventoryController.h"

ISLE_TYPE(ChestMoney) {
    type.Base<ChestItem>()
        .Field("isRigidbodyMoney", &ChestMoney::isRigidbodyMoney)
        .Field("money", &ChestMoney::money)
        .Field("percentFromFloorCost", &ChestMoney::percentFromFloorCost);
}

namespace {
void AddMoney(double amount) { InventoryController::Money.SetValue(InventoryController::Money.Value() + amount); }
}  // namespace

void ChestMoney::Update() { RotateItem(); }

void ChestMoney::StartMoveObject(bool) {
    if (!ABSettings::IsBoosterTakeRV()) {
        Payout();
        return;
    }
    engine::Ptr<ChestMoney> self(this);
    OfferTake([self] {
        if (self) self->Payout();
    });
}

void ChestMoney::Payout() {
    // Read before any part leaves, because FlyCoins shrinks the list that the share is divided by.
    share = Share();
    if (isRigidbodyMoney)
        StartCoroutine(PayBills());
    else
        MoveUp(1.0f);
}

void ChestMoney::OnEndMoveUp() { StartCoroutine(FlyCoins()); }

double ChestMoney::Share() const {
    if (money.empty()) return 0;
    // A cost of 1000 at 0.5 over 10 parts gives 50 each.
    return GameController::CostInCurrentFloors(transform()->position()) * percentFromFloorCost / static_cast<double>(money.size());
}

engine::Routine ChestMoney::PayBills() {
    const float step = money.empty() ? 0.0f : 0.5f / static_cast<float>(money.size());
    for (const auto& part : money) {
        if (!part) continue;
        // When no bill could be spawned, the share is credited directly, so the player still gets
        // it.
        if (!MoneySpawner::SpawnMoneyParticle(part->position(), share, 0, 1)) {
            ParticleValuesSpawner::SpawnMoneyParticles(share);
            AddMoney(share);
        }
        part->gameObject()->SetActive(false);
        co_await engine::WaitForSeconds{step};
    }
    engine::Object::Destroy(gameObject());
}

engine::Routine ChestMoney::FlyCoins() {
    const float step = money.empty() ? 0.0f : 0.25f / static_cast<float>(money.size());
    while (!money.empty()) {
        engine::Ptr<engine::Transform> part = money.front();
        money.erase(money.begin());
        if (part)
            MoveToPlayer(part.get(), [share = share] {
                AddMoney(share);
                Feedback<AnalyticsEvents>::Get().AddTally(Constants::MoneyPerLevel, static_cast<float>(share));
            });
        co_await engine::WaitForSeconds{step};
    }
    // Longer than the 0.35 s flight: the flights run as coroutines of this pickup, so the last
    // coin must land and pay before it is destroyed.
    co_await engine::WaitForSeconds{0.4f};
    engine::Object::Destroy(gameObject());
}
