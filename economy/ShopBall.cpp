/*
 * Shapes the flight of sold goods and carries the price of an oil portion until it is paid.
 * TakeOilPortion prices the oil and parks the sum with FlyingMoney::Keep, Launch flies the ball,
 * and PayOilPortion collects the sum. Both payers go through FlyingMoney::Take and treat 0 as
 * already paid, so a portion is not credited twice.
 */
#include "economy/ShopBall.h"

#include "economy/MoneySpawner.h"
#include "economy/ParticleValuesSpawner.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TweenExt.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "toolkit/WarnOnce.h"

namespace ShopBall {

engine::Vector3 StartPoint(engine::Vector3 position, engine::Vector3 forward) {
    return position - forward * 0.4f + engine::Vector3::up();
}

namespace {

struct Frame {
    engine::Vector3 b, n, m;
};

// b is the start moved to the target's height, n points level from there to the target, and m is
// the midpoint raised by half that distance. For s (0,1,0), t (4,2,0) and no offset, b is (0,2,0)
// and m is (2,4,0).
Frame Across(engine::Vector3 s, engine::Vector3 t, engine::Vector3 offset) {
    const engine::Vector3 up = engine::Vector3::up();
    const engine::Vector3 b(s.x, t.y, s.z);
    const engine::Vector3 d = t - b;
    const engine::Vector3 n = d.normalized();
    const float half = 0.5f * d.magnitude();
    return {b, n, b + offset + n * half + up * half};
}

}  // namespace

// The twelve points form groups of three around s, b, m and t, with neighbours half a unit to
// either side, so their order matters. The offset shifts the m group alone.
std::vector<engine::Vector3> OilPath(engine::Vector3 s, engine::Vector3 t, engine::Vector3 offset) {
    const engine::Vector3 h = engine::Vector3::up() * 0.5f;
    const Frame f = Across(s, t, offset);
    return {s + h, s, s - h, f.b + h, f.b, f.b - h, f.m + f.n * 0.5f, f.m, f.m - f.n * 0.5f, t - h, t, t + h};
}

std::vector<engine::Vector3> SellerPath(engine::Vector3 s, engine::Vector3 t) {
    const engine::Vector3 h = engine::Vector3::up() * 0.5f;
    const Frame f = Across(s, t, engine::Vector3::zero());
    return {s + h, s, s - h, f.m + f.n * 0.5f, f.m, f.m - f.n * 0.5f, t - h, t, t + h};
}

engine::TweenHandle Launch(engine::GameObject* ballTemplate, engine::Vector3 start, engine::Quaternion rotation,
                           engine::Material* material, std::vector<engine::Vector3> path, FlyingMoney::Hold cost,
                           std::function<void()> onArrive) {
    if (!ballTemplate) {
        // The held cost is left untouched on this route, so paying it is up to onArrive.
        if (onArrive) onArrive();
        return {};
    }
    engine::GameObject* ball = engine::Instantiate(ballTemplate, start, rotation);
    ball->SetActive(true);
    if (material)
        if (auto* r = ball->GetComponent<engine::MeshRenderer>()) r->SetSharedMaterial(material);
    engine::Ptr<engine::GameObject> held(ball);
    engine::PathOptions options;
    options.type = engine::PathType::CubicBezier;
    options.resolution = 10;
    // Both callbacks share this flag. It is set before onArrive runs, so a kill during or after
    // the landing does not pay the cost again.
    auto landed = std::make_shared<bool>(false);
    return engine::TweenExt::DOPath(ball->transform(), std::move(path), 0.5f, options)
        .OnComplete([held, landed, onArrive = std::move(onArrive)] {
            *landed = true;
            if (onArrive) onArrive();
            if (held) engine::Object::Destroy(held.get());
        })
        .OnKill([landed, cost] {
            if (*landed) return;
            const double money = FlyingMoney::Take(cost);
            if (money != 0) InventoryController::Money.SetValue(InventoryController::Money.Value() + money);
        });
}

float Interval(float base, float speed) {
    // A base of 0.05 at speed 2 gives 0.025. The check also prevents a division by zero.
    if (speed > 0) return base / speed;
    WarnOnce::Warning("Shop: a selling speed of 0 or less; selling at speed 1");
    return base;
}

double GemPrice(int amount, int islandIndex, int gemCost) {
    // The product is formed in 64 bits: 100000 gems on island index 4 at 10000 each make
    // 5000000000, beyond a 32-bit int.
    return static_cast<double>(static_cast<long long>(amount) * (static_cast<long long>(islandIndex) + 1) * gemCost);
}

std::optional<OilPortion> TakeOilPortion(double maxTakeTime) {
    double amount = 0;
    const int kind = InventoryController::GetIndexOil(amount, maxTakeTime);
    if (kind < 0) return std::nullopt;
    OilPortion portion;
    // The oil that stays on the character's back decides when the bank is flushed.
    portion.left = InventoryController::GetOilValue();
    const OilShopSettings* shop = GameSettings::OilShop();
    // The price stays 0 when the shop, its price list or the entry for this kind is absent.
    double price = 0;
    if (shop && shop->CostOneUnit && kind < static_cast<int>(shop->CostOneUnit->OilPumpCosts.size()))
        price = shop->CostOneUnit->OilPumpCosts[kind];
    portion.cost = FlyingMoney::Keep(amount * price);
    portion.material = shop && kind < static_cast<int>(shop->material.size()) ? shop->material[kind].get() : nullptr;
    return portion;
}

std::optional<double> PayOilPortion(const FlyingMoney::Hold& cost, double left, engine::Vector3 at) {
    const double money = FlyingMoney::Take(cost);
    if (money == 0) return std::nullopt;  // paid in already by a save
    // True means the flying money has taken over the sum, so adding it here as well would pay
    // twice.
    if (MoneySpawner::SpawnMoneyParticle(at, money, left, 1)) return std::nullopt;
    ParticleValuesSpawner::SpawnMoneyParticles(money);
    InventoryController::Money.SetValue(InventoryController::Money.Value() + money);
    return money;
}

}  // namespace ShopBall
