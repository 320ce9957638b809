#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

enum class TypeAnim : int { HandIdle = 0, HandAttack = 1, Spine = 2 };

// One placement of a pick model: the bone that carries it and the local pose there.
struct PickState {
    engine::Ptr<engine::Transform> parent;
    engine::Vector3 localPosition;
    engine::Vector3 localRotate;
};

// Moves a pick model between its placements (hand or back).
class PickController : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> pick;
    TypeAnim select = TypeAnim::HandIdle;
    PickState handIdle, handAttack, spine;

    void SetHandIdle() { Apply(TypeAnim::HandIdle); }
    void SetHandAttack() { Apply(TypeAnim::HandAttack); }
    void SetSpine() { Apply(TypeAnim::Spine); }

private:
    void Apply(TypeAnim placement);
};
