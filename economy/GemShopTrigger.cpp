/*
 * Sells the character's gems while he stands in the zone: when the timer runs out, one portion is
 * priced and thrown as a ball to the next drop point. The price is put on hold before the throw
 * and taken out by the ball's callback, which turns it into bills or pays it straight into the
 * store. The trigger events set and clear the player pointer, and LateUpdate does nothing without
 * it. The selling and head-turning methods are static and work on values passed in, so a caller
 * brings its own rotation list and cursor.
 */
#include "economy/GemShopTrigger.h"

#include "economy/FlyingMoney.h"
#include "economy/MoneySpawner.h"
#include "economy/ParticleValuesSpawner.h"
#include "economy/ShopBall.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/FeedbackServices.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/PlayerTag.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(GemShopTrigger) {
    type.Base<engine::Behaviour>()
        .Field("headSeller", &GemShopTrigger::headSeller)
        .Field("offsetRotate", &GemShopTrigger::offsetRotate)
        .Field("exitPoints", &GemShopTrigger::exitPoints);
}

std::vector<float> GemShopTrigger::RollRotations() {
    std::vector<float> values;
    for (int i = 0; i < 22; ++i) values.push_back(engine::Random::value());
    return values;
}

void GemShopTrigger::Start() { randomizeRotate = RollRotations(); }

void GemShopTrigger::OnTriggerEnter(engine::Collider* other) {
    if (IsPlayer(other)) player = other->transform();
}

void GemShopTrigger::OnTriggerExit(engine::Collider* other) {
    if (IsPlayer(other)) player = nullptr;
}

void GemShopTrigger::LateUpdate() {
    if (!player) return;
    timer -= engine::Time::deltaTime();
    // The timer keeps falling while there are no gems, so the first gem to appear is sold in that
    // same frame.
    if (InventoryController::CountGems() > 0 && timer < 0) {
        const ShopSettings* shop = GameSettings::GemShop();
        timer = ShopBall::Interval(0.1f, shop ? shop->Speed : 0);
        engine::Vector3 target = transform()->position();
        if (!exitPoints.empty()) {
            // The counter moves before it is used: with three points and a counter of 0, the
            // throws go to points 1, 2, 0. An empty slot leaves the seller's own position as the
            // target.
            counterExitPoint = (counterExitPoint + 1) % static_cast<int>(exitPoints.size());
            if (exitPoints[counterExitPoint]) target = exitPoints[counterExitPoint]->position();
        }
        SellGemPortion(*player, target, randomizeRotate, counter, headSeller, 1.6f, true);
    }
    TurnHead(headSeller.get(), offsetRotate, player->position());
}

void GemShopTrigger::TurnHead(engine::Transform* head, engine::Vector3 offsetRotate, engine::Vector3 playerPosition) {
    if (!head) return;
    // The aim is a point 1.7 above the character's position. The extra -90 degrees of yaw applies
    // even when offsetRotate is zero.
    const engine::Quaternion q = engine::Quaternion::Euler(offsetRotate.x, offsetRotate.y - 90, offsetRotate.z);
    const engine::Vector3 dir = (playerPosition + engine::Vector3::up() * 1.7f - head->position()).normalized();
    head->LookAt(head->position() + q * dir);
}

void GemShopTrigger::SellGemPortion(engine::Transform& from, engine::Vector3 target, std::vector<float>& rotations,
                                    int& cursor, engine::Ptr<engine::Transform> head, float multiplyBank, bool quest) {
    const int all = static_cast<int>(InventoryController::CountGems());
    int amount = 0;
    const int kind = InventoryController::GetIndexGem(amount);
    // Leaves before any price is held or ball launched.
    if (kind < 0) return;
    auto next = [&] {
        // The rolled fractions are reused as a ring, three to a throw: with 22 values the first
        // throw reads 0, 1, 2 and the eighth reads 21, 0, 1. An empty list gives angles of 0.
        const float v = rotations.empty() ? 0.0f : rotations[cursor];
        if (!rotations.empty()) cursor = (cursor + 1) % static_cast<int>(rotations.size());
        return v * 360.0f;
    };
    const float a = next(), b = next(), c = next();
    const auto* gems = GameSettings::GemsUtil();
    const GemUtils* util = gems && kind < static_cast<int>(gems->size()) ? &(*gems)[kind] : nullptr;
    const double price = ShopBall::GemPrice(amount, SaveDataManager::GetSaveGameData().indexLevel, util ? util->Cost : 0);
    // The callback's copy of the hold keeps the amount alive during the flight, so FlyingMoney can
    // still find it and pay it in early.
    const FlyingMoney::Hold cost = FlyingMoney::Keep(price);
    const double left = all - amount;
    const ShopSettings* shop = GameSettings::GemShop();
    const engine::Vector3 start = ShopBall::StartPoint(from.position(), from.forward());
    ShopBall::Launch(shop ? shop->Prefab.get() : nullptr, start, engine::Quaternion::Euler(a, b, c),
                     util ? util->Material.get() : nullptr, ShopBall::SellerPath(start, target), cost,
                     [cost, left, head, multiplyBank, quest] {
                         // Told before the money is checked, so a ball whose price was already
                         // paid in still counts for the quest.
                         if (quest) TellQuestDeed(QuestSlot::Medium, TypeQuest::SellGems);
                         const double money = FlyingMoney::Take(cost);
                         const engine::Vector3 at = head ? head->position() : engine::Vector3::zero();
                         if (money == 0) return;  // paid in already by a save
                         // Take has emptied the hold, so this callback now answers for the money:
                         // if no bills are spawned, it is added to the store below.
                         if (MoneySpawner::SpawnMoneyParticle(at, money, left, multiplyBank)) return;
                         InventoryController::Money.SetValue(InventoryController::Money.Value() + money);
                         ParticleValuesSpawner::SpawnMoneyParticles(money);
                     });
}
