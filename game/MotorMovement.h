#pragma once
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

// Writes the character's rigid-body velocity for each kind of motion.
class MotorMovement {
public:
    explicit MotorMovement(engine::Rigidbody* body);

    // Faces along the flat input and walks at its length; zero input stops and keeps the facing.
    void MoveToDirectionBase(engine::Vector3 input);
    // Runs along the camera's right; zero stops and keeps the facing.
    void MoveToDirectionMine(float value);
    void ForwardMoveMine(float value);
    void MoveToDirectionStairs(engine::Vector3 move);

    engine::Rigidbody* rigidbody() const { return rigidbody_.get(); }
    bool IsMove = false;

private:
    void SetFlatVelocity(engine::Vector3 v);

    engine::Ptr<engine::Rigidbody> rigidbody_;
    engine::Ptr<engine::Transform> transform_;
};
