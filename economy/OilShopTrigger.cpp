/*
 * Turns the carried oil into money while the character stands in the trigger, and works the tank
 * cap. OnTriggerEnter stores the player and opens the cap; Update then counts a timer and lets
 * SellPortion take a portion and launch it as a ball. The money is paid in the ball's arrival
 * callback, not at launch. The cap closes when the last launched ball's flight has ended or, with
 * none in flight, when the character leaves.
 */
#include "economy/OilShopTrigger.h"

#include "economy/FlyingMoney.h"
#include "economy/ShopBall.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenExt.h"
#include "game/Constants.h"
#include "game/FeedbackServices.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/PlayerTag.h"

ISLE_TYPE(OilShopTrigger) {
    type.Base<engine::Behaviour>()
        .Field("exitPoint", &OilShopTrigger::exitPoint)
        .Field("tankCap", &OilShopTrigger::tankCap)
        .Field("stickmanHead", &OilShopTrigger::stickmanHead);
}

void OilShopTrigger::Start() {
    if (tankCap) closedRotation = tankCap->localRotation();
    randomDirection.clear();
    // Twenty sideways offsets of at most 0.15 are drawn once and reused in turn. SellPortion takes
    // a remainder by the size of this list, so it must not be empty.
    for (int i = 0; i < 20; ++i) {
        const engine::Vector2 c = engine::Random::insideUnitCircle();
        randomDirection.push_back({c.x * 0.15f, c.y * 0.15f, 0});
    }
}

void OilShopTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    player = other->transform();
    animOpen.Kill();
    isOpenCap = true;
    if (tankCap)
        animOpen = engine::TweenExt::DOLocalRotate(tankCap.get(), {-120, 0, 0}, 0.5f).SetEase(engine::Ease::OutBounce);
}

void OilShopTrigger::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    player = nullptr;
    // A ball still in flight keeps the cap open; Update closes it when the handle goes inactive.
    if (isOpenCap && !lastOilMove.IsActive()) CloseCap();
}

void OilShopTrigger::CloseCap() {
    isOpenCap = false;
    animOpen.Kill();
    // Back to the closed pose, wherever an interrupted opening left the cap.
    if (tankCap) animOpen = engine::TweenExt::DOLocalRotate(tankCap.get(), closedRotation.eulerAngles(), 0.5f);
}

void OilShopTrigger::Update() {
    if (player) {
        timer -= engine::Time::deltaTime();
        const double all = InventoryController::GetOilValue();
        // The timer keeps falling while there is no oil, so a portion can go out as soon as some
        // appears.
        if (all > 0 && timer < 0) {
            const OilShopSettings* shop = GameSettings::OilShop();
            timer = ShopBall::Interval(0.05f, shop ? shop->Speed : 0);
            SellPortion(all);
        }
    }
    // Checked after the sale, so a ball launched this frame has already replaced the handle, and
    // the cap stays open while portions keep following closely.
    if (hasFlight && !lastOilMove.IsActive()) {
        hasFlight = false;
        if (isOpenCap) CloseCap();
    }
}

void OilShopTrigger::SellPortion(double /*all*/) {
    const auto portion = ShopBall::TakeOilPortion(maxTakeTime);
    if (!portion) return;
    const OilShopSettings* shop = GameSettings::OilShop();
    counter = (counter + 1) % static_cast<int>(randomDirection.size());
    const engine::Vector3 start = ShopBall::StartPoint(player->position(), player->forward());
    const engine::Vector3 target = exitPoint ? exitPoint->position() : transform()->position();
    engine::Ptr<OilShopTrigger> self(this);
    const FlyingMoney::Hold cost = portion->cost;
    const double left = portion->left;
    lastOilMove = ShopBall::Launch(shop ? shop->Prefab.get() : nullptr, start, engine::Quaternion::identity(), portion->material,
                                   ShopBall::OilPath(start, target, randomDirection[counter]), cost, [self, cost, left] {
                                       // The callback holds cost and left itself, so the payment
                                       // does not depend on this shop still existing; only the
                                       // head position then falls back to zero.
                                       TellQuestDeed(QuestSlot::Simple, TypeQuest::SellOil);
                                       const engine::Vector3 head = self && self->stickmanHead ? self->stickmanHead->position()
                                                                                              : engine::Vector3::zero();
                                       if (const auto money = ShopBall::PayOilPortion(cost, left, head))
                                           Feedback<AnalyticsEvents>::Get().AddTally(Constants::MoneyPerLevel,
                                                                                    static_cast<float>(*money));
                                   });
    hasFlight = true;
}
