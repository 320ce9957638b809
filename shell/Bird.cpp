/*
 * Turns the bird's head toward the player and marks an escape when the player enters its trigger.
 * The escape is recorded as a state and a target position. Points are handed back through the
 * BirdsController that Start looks up.
 */
#include "shell/Bird.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/PlayerController.h"
#include "game/PlayerTag.h"
#include "shell/BirdsController.h"

ISLE_TYPE(Bird) {
    type.Base<engine::Behaviour>()
        .Field("idle", &Bird::idle)
        .Field("head", &Bird::head)
        .Field("speedFly", &Bird::speedFly)
        .Field("multiplyEscapeInFear", &Bird::multiplyEscapeInFear)
        .Field("idleTime", &Bird::idleTime)
        .Field("offsetYCamera", &Bird::offsetYCamera)
        .Field("isLookAtPlayer", &Bird::isLookAtPlayer);
}

void Bird::Start() {
    animator = GetComponentInChildren<engine::Animator>(true);
    // A controller that is already assigned is kept; otherwise the parents are searched before the
    // whole scene.
    if (!birdsController) birdsController = GetComponentInParent<BirdsController>(true);
    if (!birdsController) birdsController = engine::FindObjectOfType<BirdsController>();
}

void Bird::Update() {
    if (birdState == BirdState::Idle) timerIdle -= engine::Time::deltaTime();
}

void Bird::LateUpdate() {
    if (!isLookAtPlayer || !head) return;
    // Aims one unit above the player's origin.
    if (const PlayerController* player = PlayerController::Instance())
        head->LookAt(player->transform()->position() + engine::Vector3::up());
}

void Bird::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    engine::Vector3 away = transform()->position() - other->transform()->position();
    // Flattened before normalizing, so height does not shorten the horizontal part: (3, 2, 4)
    // becomes (0.6, 0, 0.8).
    away.y = 0;
    StartFlyToEscape(away.normalized());
}

void Bird::StartFlyToEscape(engine::Vector3 direction) {
    birdState = BirdState::EscapeInFear;
    // With a unit direction the target lies 2 units away, plus the offset.
    targetPosition = transform()->position() + offsetYCamera + direction * 2.0f;
}

void Bird::FindNewPoint() {
    if (birdsController) birdsController->SetTargetToBird(this);
}
