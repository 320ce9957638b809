#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"

// Keeps its object at the position of another transform, frame by frame.
class MoveToTransform : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> followTransform;

    void Update() override;
};
