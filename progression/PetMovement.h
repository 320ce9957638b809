#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class Pet;

// Base of the pet's flight beside the character, with the flags that other parts set on it.
class PetMovement : public engine::Behaviour {
public:
    engine::Vector3 StartPos;             // offset from the character at the start; the home stone's place
    engine::Ptr<engine::Transform> Model;  // the visible model, a child of the pet
    bool IsActiveMovement = true;         // the flight steers the pet
    bool IsStartSpawnMovement = false;    // showing up from the chest
    bool IsStopPet = false;               // the pet shop is open
    bool IsMineMove = false;              // the character is in the mine
    bool IsMovementFromBuff = false;      // the gift flight moves the pet

    virtual void Move(engine::Vector3 to, engine::Vector3 offset) = 0;
    virtual void MoveRotation() = 0;
    virtual void Idle() = 0;

protected:
    float _speed = 0;
    engine::Ptr<Pet> _pet;
    bool _isElevatorMove = false;
};
