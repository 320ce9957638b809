#include "economy/MegaShopController.h"

#include "economy/FlyingMoney.h"
#include "economy/GemShopTrigger.h"
#include "economy/MoneySpawner.h"
#include "economy/ParticleValuesSpawner.h"
#include "economy/ShopBall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/PlayerController.h"
#include "game/PlayerTag.h"

ISLE_TYPE(MegaShopController) {
    type.Base<engine::Behaviour>()
        .Field("headSeller", &MegaShopController::headSeller)
        .Field("offsetRotate", &MegaShopController::offsetRotate)
        .Field("exitPointOil", &MegaShopController::exitPointOil)
        .Field("exitPointGem", &MegaShopController::exitPointGem);
}

void MegaShopController::Start() { randomizeRotate = GemShopTrigger::RollRotations(); }

void MegaShopController::OnTriggerEnter(engine::Collider* other) {
    if (IsPlayer(other)) OnPlayer(other);
}

void MegaShopController::OnTriggerExit(engine::Collider* other) {
    if (IsPlayer(other)) OnPlayer(nullptr);
}

void MegaShopController::Update() {
    PlayerController* player = PlayerController::Instance();
    if (!isPlayer || !player) return;
    timerOil -= engine::Time::deltaTime();
    if (!(InventoryController::GetOilValue() > 0 && timerOil < 0)) return;
    const OilShopSettings* shop = GameSettings::OilShop();
    timerOil = ShopBall::Interval(0.05f, shop ? shop->Speed : 0);
    double amount = 0;
    const int kind = InventoryController::GetIndexOil(amount, maxTakeTime);
    if (kind < 0) return;
    const double left = InventoryController::GetOilValue();
    double price = 0;
    if (shop && shop->CostOneUnit && kind < static_cast<int>(shop->CostOneUnit->OilPumpCosts.size()))
        price = shop->CostOneUnit->OilPumpCosts[kind];
    const FlyingMoney::Hold cost = FlyingMoney::Keep(amount * price);
    engine::Material* material = shop && kind < static_cast<int>(shop->material.size()) ? shop->material[kind].get() : nullptr;
    engine::Transform* from = player->transform();
    const engine::Vector3 start = ShopBall::StartPoint(from->position(), from->forward());
    const engine::Vector3 target = exitPointOil ? exitPointOil->position() : transform()->position();
    engine::Ptr<engine::Transform> head = headSeller;
    ShopBall::Launch(shop ? shop->Prefab.get() : nullptr, start, engine::Quaternion::identity(), material,
                     ShopBall::SellerPath(start, target), cost, [cost, left, head] {
                         const double money = FlyingMoney::Take(cost);
                         const engine::Vector3 at = head ? head->position() : engine::Vector3::zero();
                         if (money == 0) return;  // paid in already by a save
                         if (MoneySpawner::SpawnMoneyParticle(at, money, left, 1)) return;
                         ParticleValuesSpawner::SpawnMoneyParticles(money);
                         InventoryController::Money.SetValue(InventoryController::Money.Value() + money);
                     });
}

void MegaShopController::LateUpdate() {
    PlayerController* player = PlayerController::Instance();
    if (!isPlayer || !player) return;
    timerGems -= engine::Time::deltaTime();
    if (InventoryController::CountGems() > 0 && timerGems < 0) {
        const ShopSettings* shop = GameSettings::GemShop();
        timerGems = ShopBall::Interval(0.1f, shop ? shop->Speed : 0);
        const engine::Vector3 target = exitPointGem ? exitPointGem->position() : transform()->position();
        GemShopTrigger::SellGemPortion(*player->transform(), target, randomizeRotate, counter, headSeller, 1.0f, false);
    }
    GemShopTrigger::TurnHead(headSeller.get(), offsetRotate, player->transform()->position());
}
