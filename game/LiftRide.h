#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include "engine/tween/TweenHandle.h"

class PlayerAnimatorController;
class PlayerController;

// What the shaft lifts and the cabin lifts share.
namespace LiftRide {

// The character's speed multiplier, the divisor of every ride duration; never 0 or negative.
float Multiplier();
// The balance table's lift speed; a value not above 0 rides at 1 (reported once).
float Speed();
PlayerAnimatorController* Animator();
// Scans the stops from the top while the distance does not grow; of equal distances the later
// stop wins; -1 with no stops.
int NearestStop(const std::vector<engine::Ptr<engine::Transform>>& stops, engine::Vector3 position);

// Takes the character out of physics and starts its walk-in pose towards the lift standing at
// `lift`: body kinematic, lift movement set, facing the cabin's centre at its own height, running,
// teleports off. The point it walks to is returned.
engine::Vector3 BeginWalkIn(PlayerController& player, engine::Vector3 lift);
// In the cabin: idle, turned round to face the camera, after which the camera rides with `cabin`.
engine::TweenHandle TurnInCabin(PlayerController& player, const engine::Ptr<engine::Transform>& cabin);

}  // namespace LiftRide
