#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "modules/RotateByInputSettings.h"

namespace Addons::Modules::RotateByInput {

// Turns a transform (each frame) or a rigid body (each physics step) by finger drags, within limits
// about the starting angles.
class RotateByInput : public engine::Behaviour {
public:
    engine::Ptr<::Modules::RotateByInput::RotateByInputSettings> settings;
    bool targetIsSetFromCode = false;
    engine::Ptr<engine::Transform> targetTransform;
    engine::Ptr<engine::Rigidbody> targetRigidbody;
    engine::Vector3 fingerPosLastFrame;
    engine::Vector3 cachedFingerPosThisFrame;
    float minRotationX = 0, maxRotationX = 360;
    float minRotationY = 0, maxRotationY = 360;
    float minRotationZ = 0, maxRotationZ = 360;

    engine::Vector3 Rotation() const;
    // Each angle wrapped into 0..360 and kept within its axis's bounds when limited.
    void SetRotation(engine::Vector3 euler);
    void SetTransformTarget(engine::Transform* transform);
    void SetRigidbodyTarget(engine::Rigidbody* rigidbody);
    // A limit of 180 degrees or more leaves the axis free.
    void UpdateMinMaxAngleBounds(engine::Vector3 initialRotation);
    void Tick();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool RotatesBody() const { return settings && settings->rotateRBInsteadOfTransform; }
    engine::Transform* Target() const;
    // Presses and releases seen by frames, kept for the next physics step.
    bool pressed_ = false;
    bool released_ = false;
    bool freeX_ = true, freeY_ = true, freeZ_ = true;
};

}  // namespace Addons::Modules::RotateByInput
