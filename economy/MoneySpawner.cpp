/*
 * Turns sale income into bills that jump out, wait and fly to the player, and pays the money when
 * they arrive. SpawnMoneyParticle collects small amounts in a bank until they are worth a bill,
 * ThrowBill launches one from the pool, and Flight brings it in, pays and returns it. The amount
 * travels in a FlyingMoney hold, separate from the bill object, so it is paid even if the bill is
 * destroyed. Start must run first to fill the pool and the random lists.
 */
#include "economy/MoneySpawner.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tween.h"
#include "game/ABSettings.h"
#include "game/InventoryController.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(MoneySpawner) {
    type.Base<engine::Behaviour>()
        .Field("billTemplate", &MoneySpawner::billTemplate)
        .Field("dolllllars", &MoneySpawner::dolllllars)
        .Field("forceVeticalJump", &MoneySpawner::forceVeticalJump)
        .Field("minForce", &MoneySpawner::minForce)
        .Field("maxForce", &MoneySpawner::maxForce)
        .Field("offsetRandomAngle", &MoneySpawner::offsetRandomAngle)
        .Field("timeMoneyTakePlayer", &MoneySpawner::timeMoneyTakePlayer)
        .Field("sizePool", &MoneySpawner::sizePool)
        .Field("minCountCost", &MoneySpawner::minCountCost);
}

namespace {

// The next pre-rolled value; before the rolls exist (a sale in the very first frame) a neutral one.
template <class T>
T Next(const std::vector<T>& list, int& cursor) {
    if (list.empty()) return T{};
    // The cursor moves before the read, so the first call returns element 1, and element 0 comes
    // after the wrap: (19 + 1) % 20 = 0.
    cursor = (cursor + 1) % static_cast<int>(list.size());
    return list[cursor];
}

engine::Vector3 PlayerPosition() {
    PlayerController* player = PlayerController::Instance();
    return player ? player->transform()->position() : engine::Vector3::zero();
}

void SetBillCollider(engine::Rigidbody* bill, bool trigger) {
    if (auto* c = bill->GetComponent<engine::Collider>()) c->isTrigger = trigger;
}

}  // namespace

void MoneySpawner::Start() {
    if (ABSettings::IsDecreaseCountMoney()) {
        const int island = SaveDataManager::GetSaveGameData().indexLevel;
        // On the first island a minimum of 5 becomes 10; on the second it becomes 7, since 7.5 is
        // cut to a whole number.
        if (island == 0) minCountCost *= 2;
        else if (island == 1) minCountCost = static_cast<int>(minCountCost * 1.5);
    }
    defaultMinCountCost = minCountCost;
    randomDirection.clear();
    randomAngle.clear();
    randomForce.clear();
    for (int i = 0; i < 20; ++i) {
        const engine::Vector2 c = engine::Random::insideUnitCircle();
        // Scaled by 180 below, this tilts a pooled bill by at most 27 degrees.
        randomDirection.push_back({c.x * 0.15f, c.y * 0.15f, 0});
        randomAngle.push_back(engine::Random::Range(-offsetRandomAngle, offsetRandomAngle));
    }
    // With 16 forces against 20 angles, the same pair comes back only after 80 throws.
    for (int i = 0; i < 16; ++i) randomForce.push_back(engine::Random::Range(minForce, maxForce));
    if (!billTemplate) return;
    for (int i = 0; i < sizePool; ++i) {
        auto* bill = engine::Instantiate(billTemplate.get(), engine::Vector3::zero(),
                                         engine::Quaternion::Euler(Next(randomDirection, counterDirection) * 180.0f),
                                         transform());
        bill->gameObject()->SetActive(false);
        moneys.emplace_back(bill);
    }
}

bool MoneySpawner::SpawnMoneyParticle(engine::Vector3 position, double cost, double countToCollect, float multiplyBank) {
    MoneySpawner* s = Instance();
    // False means nothing was banked, so the caller still has to account for the cost.
    if (!s || !s->dolllllars) return false;
    *s->bank += cost;
    const double threshold = ABSettings::IsDecreaseCountMoney() ? s->defaultMinCountCost * static_cast<double>(multiplyBank)
                                                                 : static_cast<double>(s->minCountCost);
    // With a threshold of 10, three sales of 4 give 4, 8 and 12, and the third throws one bill
    // worth 12. A countToCollect of 0 marks the end and pays out a remainder below the threshold.
    if (countToCollect == 0 || *s->bank >= threshold) {
        s->ThrowBill(position, FlyingMoney::Keep(FlyingMoney::Take(s->bank)));
    }
    return true;
}

engine::Rigidbody* MoneySpawner::TakeBill() {
    while (!moneys.empty()) {
        engine::Rigidbody* bill = moneys.front().get();
        moneys.erase(moneys.begin());
        // Bills destroyed while in the pool are dropped here.
        if (!bill) continue;
        // Undoes what the last flight left behind: a kinematic body and a trigger collider.
        bill->isKinematic = false;
        SetBillCollider(bill, false);
        bill->gameObject()->SetActive(true);
        return bill;
    }
    if (!billTemplate) return nullptr;
    // An empty pool grows: Flight adds this new bill to the pool when it lands.
    return engine::Instantiate(billTemplate.get(), transform());
}

void MoneySpawner::ThrowBill(engine::Vector3 position, FlyingMoney::Hold value) {
    engine::Rigidbody* bill = TakeBill();
    if (!bill) {
        // No bill to show: the money is paid at once.
        InventoryController::Money.SetValue(InventoryController::Money.Value() + FlyingMoney::Take(value));
        return;
    }
    bill->transform()->SetPosition(position);
    bill->SetPosition(position);
    engine::Vector3 h = PlayerPosition() - position;
    // Dropping the height keeps the push level, and normalizing makes its strength independent of
    // the player's distance.
    h.y = 0;
    const engine::Vector3 side = engine::Quaternion::AngleAxis(Next(randomAngle, counterAngle), engine::Vector3::up()) * h.normalized();
    bill->AddForce(engine::Vector3::up() * forceVeticalJump + side * Next(randomForce, counterForce), engine::ForceMode::Impulse);
    engine::Ptr<MoneySpawner> self(this);
    engine::Ptr<engine::Rigidbody> held(bill);
    // The bill is out of the pool during this wait, so it can't be thrown twice.
    engine::Tween::DelayedCall(1.5f, [self, held, value] {
        if (!self || !held) {
            // The bill or the spawner is gone: its money still reaches the store.
            InventoryController::Money.SetValue(InventoryController::Money.Value() + FlyingMoney::Take(value));
            return;
        }
        // As a trigger the bill no longer bumps into things on its way to the player.
        SetBillCollider(held.get(), true);
        self->StartCoroutine(self->Flight(held, value));
    });
}

engine::Routine MoneySpawner::Flight(engine::Ptr<engine::Rigidbody> bill, FlyingMoney::Hold value) {
    const engine::Vector3 start = bill->transform()->position();
    bill->SetVelocity(engine::Vector3::zero());
    // Physics must let go of the body, or it would fight the positions set below.
    bill->isKinematic = true;
    float elapsed = 0;
    // A flight time of 0 skips the loop, which also avoids dividing by it, and pays at once.
    while (elapsed < timeMoneyTakePlayer) {
        if (!bill) break;
        // The player's position is read every frame, so the bill follows a moving player. A
        // quarter second into a half-second flight it is halfway between its start and a point one
        // unit above the player.
        bill->transform()->SetPosition(engine::Vector3::Lerp(start, PlayerPosition() + engine::Vector3::up(),
                                                             engine::Mathf::Clamp01(elapsed / timeMoneyTakePlayer)));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // Paid before the bill is checked, so a bill lost in flight still brings its money.
    InventoryController::Money.SetValue(InventoryController::Money.Value() + FlyingMoney::Take(value));
    if (!bill) co_return;
    bill->gameObject()->SetActive(false);
    // Returned at the back while TakeBill takes from the front, so the bills are used in turn.
    moneys.push_back(bill);
}
