/*
 * Sells the player's oil and gems while the player stands in the trigger. The trigger callbacks
 * set isPlayer, which gates both per-frame methods: Update launches oil portions, LateUpdate sells
 * gems and turns the seller's head. Each good has its own timer, so the two sales run side by side
 * at their own pace.
 */
#include "economy/MegaShopController.h"

#include "economy/FlyingMoney.h"
#include "economy/GemShopTrigger.h"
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
    // Passing null is what marks the player as gone.
    if (IsPlayer(other)) OnPlayer(nullptr);
}

void MegaShopController::Update() {
    PlayerController* player = PlayerController::Instance();
    if (!isPlayer || !player) return;
    timerOil -= engine::Time::deltaTime();
    // The timer keeps falling while there is no oil, so the first oil to appear is sold without a
    // wait.
    if (!(InventoryController::GetOilValue() > 0 && timerOil < 0)) return;
    const OilShopSettings* shop = GameSettings::OilShop();
    // The timer is reset before the portion is taken, so a failed take also waits a full interval
    // before the next try.
    timerOil = ShopBall::Interval(0.05f, shop ? shop->Speed : 0);
    const auto portion = ShopBall::TakeOilPortion(maxTakeTime);
    if (!portion) return;
    const FlyingMoney::Hold cost = portion->cost;
    const double left = portion->left;
    engine::Transform* from = player->transform();
    const engine::Vector3 start = ShopBall::StartPoint(from->position(), from->forward());
    // Without an exit point the shop's own position is the target.
    const engine::Vector3 target = exitPointOil ? exitPointOil->position() : transform()->position();
    engine::Ptr<engine::Transform> head = headSeller;
    // The callback keeps its own copies of the hold, the remainder and the head pointer, because
    // it can run after this method has returned. A missing head falls back to the zero position.
    ShopBall::Launch(shop ? shop->Prefab.get() : nullptr, start, engine::Quaternion::identity(), portion->material,
                     ShopBall::SellerPath(start, target), cost, [cost, left, head] {
                         ShopBall::PayOilPortion(cost, left, head ? head->position() : engine::Vector3::zero());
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
    // Runs every frame the player is inside, whether or not a gem was sold.
    GemShopTrigger::TurnHead(headSeller.get(), offsetRotate, player->transform()->position());
}
