/*
 * Turns trigger contacts into reports to whoever set OnTrigger. Plain landings report themselves
 * on entry; swipe landings stay silent then and report when the player, still inside, pushes the
 * joystick up. Both report null when the player leaves.
 */
#include "game/StairsTriggerEnter.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/GamePanel.h"
#include "game/MinerGround.h"
#include "game/PlayerTag.h"

ISLE_TYPE(StairsTriggerEnter) {
    type.Base<engine::Behaviour>().Field("VectorMove", &StairsTriggerEnter::VectorMove).Field("exitPoint", &StairsTriggerEnter::exitPoint);
}
ISLE_TYPE(SwipeStairsTriggerEnter) { type.Base<StairsTriggerEnter>(); }

namespace {
// Landings react only to a character at their own height (not one jumping or falling through).
constexpr float kHeightTolerance = 0.2f;
constexpr float kSwipePush = 0.7f;
constexpr float kSwipeRest = 2.0f;
}  // namespace

// Skips unset points and never returns an empty list, which StairController relies on when it
// calls front().
std::vector<engine::Vector3> StairsTriggerEnter::ExitPoint() const {
    std::vector<engine::Vector3> points;
    for (const auto& p : exitPoint)
        if (p) points.push_back(p->position());
    if (points.empty()) points.push_back(transform()->position());
    return points;
}

void StairsTriggerEnter::Raise(StairsTriggerEnter* landing) const {
    if (OnTrigger) OnTrigger(landing);
}

void StairsTriggerEnter::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    if (std::fabs(transform()->position().y - other->transform()->position().y) < kHeightTolerance) OnTriggerPlayer(other);
}

// Has no height test, so a player who leaves by jumping or falling is still cleared.
void StairsTriggerEnter::OnTriggerExit(engine::Collider* other) {
    if (IsPlayer(other)) Raise(nullptr);
}

void StairsTriggerEnter::OnTriggerPlayer(engine::Collider*) { Raise(this); }

// The push must exceed 0.7; exactly 0.7 does nothing. isInvokeAction is set before Raise and
// cleared 2 s later, so a stick held up does not report again on each call.
void SwipeStairsTriggerEnter::OnTriggerStay(engine::Collider* other) {
    if (!IsPlayer(other) || isInvokeAction) return;
    const float v = GamePanel::GetJoystickVertical();
    engine::Log::Info("stairs verti = " + std::to_string(v));
    if (v <= kSwipePush) return;
    MinerGround::StopMine();
    engine::Log::Info("Invoke start stairs!");
    isInvokeAction = true;
    const engine::Ptr<SwipeStairsTriggerEnter> self(this);
    engine::Tween::DelayedCall(kSwipeRest, [self] {
        if (self) self->isInvokeAction = false;
    }).SetTarget(this);
    Raise(this);
}
