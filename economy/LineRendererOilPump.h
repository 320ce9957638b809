#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// Editor tool: bends a pump's pipe line into a quarter arc.
class LineRendererOilPump : public engine::Behaviour {
public:
    engine::Vector3 startPoint;
    int countPointLine = 10;

    void ReworkLine();
};

// Keeps a pump model's collider at hand.
class PumpVisualController : public engine::Behaviour {
public:
    void Start() override;

private:
    engine::Ptr<engine::Component> collider;
};
