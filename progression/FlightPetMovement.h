#pragma once
#include "engine/math/Quaternion.h"
#include "engine/routines/Routine.h"
#include "progression/PetMovement.h"

// The pet's flight beside the character: behind it and a little above, on the side away from the
// way it runs in the mine, bobbing, turning with it, settling over its head when it stands; after a
// while of standing it may play its idle trick.
class FlightPetMovement : public PetMovement {
public:
    static constexpr float OFFSET_POS_PLAYER = 1.5f;
    static constexpr float kIdleWaitSeconds = 25.0f;

    float _boostSpeed = 6.25f;
    float _slowSpeed = 2.0f;
    float _magnitudeForStartMovement = 0.05f;
    float _magnitudeForStartRotate = 0.05f;
    float _speedWhenPlayerStopMove = 1.5f;
    float _frequencySinMoving = 1.5f;
    float _offsetSinMoving = 0.1f;
    float _smoothSpeedRotate = 5.0f;

    static engine::Vector3 _leftPos() { return {-0.75f, 1.25f, -0.6f}; }
    static engine::Vector3 _rightPos() { return {0.75f, 1.35f, -0.6f}; }
    static engine::Vector3 _idleRotatePet() { return {-35.0f, 0.0f, 0.0f}; }
    static engine::Vector3 _moveRotatePet() { return {0.0f, 0.0f, 0.0f}; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    void Move(engine::Vector3 to, engine::Vector3 offset) override;
    void MoveRotation() override;
    void Idle() override;

    void MoveInMine(bool inMine) { IsMineMove = inMine; }
    void MoveInElevator(bool inElevator) { _isElevatorMove = inElevator; }

    engine::Vector3 Offset() const { return _offset; }
    float CurrentSpeed() const { return _speed; }
    bool IsElevatorMove() const { return _isElevatorMove; }

private:
    engine::Routine IdleTrick();
    void UpdateOffset(engine::Vector3 velocity, float h);
    void Rotate(engine::Vector3 player, float h);
    float Bob() const;
    static engine::Vector3 PlayerVelocity();

    engine::Quaternion _rotateTo = engine::Quaternion::identity();
    engine::Vector3 _offset;
    bool _isIdle = false;
    bool _enableIdleAb = false;
};
