/*
 * Keeps one flag, isMine, in step with what stands ahead of the character. Each frame Update
 * probes a box through MinerGround and starts the attack when something is there and the player is
 * not moving. PickOn, registered by name, then switches the trigger object on, but only while the
 * flag is set. The attack ends once the box is empty and MinerGround reports no mining.
 */
#include "game/AttackerEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/EnemyDetector.h"
#include "game/MinerGround.h"
#include "game/PickVisualController.h"
#include "game/PlayerController.h"
#include "game/StickmanController.h"

ISLE_TYPE(AttackerEnemy) {
    type.Base<engine::Behaviour>()
        .Field("pick", &AttackerEnemy::pick)
        .Field("ground", &AttackerEnemy::ground)
        .Field("offset", &AttackerEnemy::offset)
        .Field("size", &AttackerEnemy::size)
        .Method("PickOn", &AttackerEnemy::PickOn);
}

void AttackerEnemy::Awake() {
    if (!pick) {
        engine::Log::Warning("AttackerEnemy " + gameObject()->name() + ": no enemy trigger on the pick; no pick attacks");
        return;
    }
    if (auto* visual = GetComponent<PickVisualController>()) pick->followTransform = visual->GetFollow();
    pick->gameObject()->SetActive(false);
}

PlayerAnimatorController* AttackerEnemy::Animator() const {
    const auto* stickman = GetComponent<StickmanController>();
    return stickman ? stickman->AnimatorController() : nullptr;
}

void AttackerEnemy::PickOn() {
    if (isMine && pick) pick->gameObject()->SetActive(true);
}

void AttackerEnemy::Update() {
    const bool found = MinerGround::CheckBoxAhead(transform(), offset, size, ground);
    PlayerController* player = GetComponent<PlayerController>();
    const bool running = player && player->Movement()->IsMove;
    // Movement matters only for starting: an attack already under way ends by the branch below,
    // not because the player begins to run.
    if (found && !isMine && !running) {
        isMine = true;
        if (PlayerAnimatorController* a = Animator()) a->StartAttack();
    } else if (isMine && !found && !MinerGround::Mine()) {
        if (pick) pick->gameObject()->SetActive(false);
        isMine = false;
        if (PlayerAnimatorController* a = Animator()) a->SetIdle();
    }
}
