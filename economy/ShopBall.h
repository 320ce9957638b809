#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "economy/FlyingMoney.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenHandle.h"

// The balls that fly from the character into a selling point, and their curved paths.
namespace ShopBall {

// Where a ball leaves the character: behind its back and one unit up.
engine::Vector3 StartPoint(engine::Vector3 position, engine::Vector3 forward);
// The oil tank's path: up over the start, across with a small offset, down into the target.
std::vector<engine::Vector3> OilPath(engine::Vector3 s, engine::Vector3 t, engine::Vector3 offset);
// The sellers' path, with no offset.
std::vector<engine::Vector3> SellerPath(engine::Vector3 s, engine::Vector3 t);
// A new ball from `ballTemplate` that flies the path in 0.5 s and is destroyed on arrival, after
// `onArrive` ran. Without a template, `onArrive` runs at once. A ball that never lands (its scene goes
// away) pays what `cost` still holds straight into the money store.
engine::TweenHandle Launch(engine::GameObject* ballTemplate, engine::Vector3 start, engine::Quaternion rotation,
                           engine::Material* material, std::vector<engine::Vector3> path, FlyingMoney::Hold cost,
                           std::function<void()> onArrive);
// 0.05 / speed, with a designer speed of 0 or less read as 1 (logged).
float Interval(float base, float speed);
// The gem price, formed without overflow.
double GemPrice(int amount, int islandIndex, int gemCost);

// One portion of the character's oil on its way to a buyer, priced and held as flying money.
struct OilPortion {
    double left = 0;  // the oil still on the character's back
    FlyingMoney::Hold cost;
    engine::Material* material = nullptr;
};
// The next portion the character hands over (the oil shop's price list and materials); none when it
// carries no oil.
std::optional<OilPortion> TakeOilPortion(double maxTakeTime);
// Pays a landed portion in: the money flies from `at` to the counter, or is added at once. The money
// added at once; none when a save paid it in already or it flies.
std::optional<double> PayOilPortion(const FlyingMoney::Hold& cost, double left, engine::Vector3 at);

}  // namespace ShopBall
