/*
 * Turns a wanted motion into rigid-body velocity. The flat modes go through SetFlatVelocity, while
 * stairs set the full velocity and also switch the body's kinematic state.
 */
#include "game/MotorMovement.h"

#include "engine/render/Camera.h"

MotorMovement::MotorMovement(engine::Rigidbody* body) : rigidbody_(body), transform_(body ? body->transform() : nullptr) {}

void MotorMovement::SetFlatVelocity(engine::Vector3 v) {
    if (!rigidbody_) return;
    // Keeps the vertical speed, so that falling goes on while the character walks.
    rigidbody_->SetVelocity({v.x, rigidbody_->velocity().y, v.z});
}

void MotorMovement::MoveToDirectionBase(engine::Vector3 input) {
    if (!transform_) return;
    const float length = input.magnitude();
    if (length <= 0.0f) {
        SetFlatVelocity({});
        return;
    }
    transform_->SetRotation(engine::Quaternion::LookRotation(input));
    // Only the yaw is used, so a tilted input still gives level motion. The input (3, 0, 4) has
    // length 5 and gives x 3, z 4.
    const engine::Quaternion yaw = engine::Quaternion::Euler(0, transform_->eulerAngles().y, 0);
    SetFlatVelocity(yaw * engine::Vector3::forward() * length);
}

void MotorMovement::MoveToDirectionMine(float value) {
    if (!transform_) return;
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 right = camera ? camera->transform()->right() : engine::Vector3::right();
    IsMove = value != 0.0f;
    if (IsMove) transform_->LookAt(transform_->position() + right * value);
    SetFlatVelocity(right * value);
}

void MotorMovement::ForwardMoveMine(float value) {
    if (transform_) SetFlatVelocity(transform_->forward() * value);
}

void MotorMovement::MoveToDirectionStairs(engine::Vector3 move) {
    if (!rigidbody_) return;
    const bool moving = move.sqrMagnitude() > 0.0f;
    // A climber with nowhere to go is held kinematic, or gravity would pull it down.
    rigidbody_->isKinematic = !moving;
    if (moving) rigidbody_->SetVelocity(move);
    IsMove = moving;
}
