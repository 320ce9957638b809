#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

// A landing of a staircase: reports the character standing on it to its staircase.
class StairsTriggerEnter : public engine::Behaviour {
public:
    // The staircase's handler; called with this landing on arrival and with none on leaving.
    std::function<void(StairsTriggerEnter*)> OnTrigger;
    // +1: the ride from here goes down to the next landing; -1: up to the previous one.
    int VectorMove = 1;
    // The path on which the character leaves the carrier at this landing.
    std::vector<engine::Ptr<engine::Transform>> exitPoint;

    // The exit path's positions, or this landing's own position when it has none.
    std::vector<engine::Vector3> ExitPoint() const;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    virtual void OnTriggerPlayer(engine::Collider* other);
    void Raise(StairsTriggerEnter* landing) const;
};

// A landing that starts its ride on an upward push instead of on arrival, at most once per 2 s.
class SwipeStairsTriggerEnter : public StairsTriggerEnter {
public:
    bool isInvokeAction = false;

    void OnTriggerStay(engine::Collider* other) override;

protected:
    void OnTriggerPlayer(engine::Collider*) override {}
};
