/*
 * Holds the tween settings and the path that Start builds from parentPoint's children.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// A fish swimming a closed curved path for ever.
class FishAnimation : public engine::Behaviour {
public:
    float timeToAnimation = 1.0f;
    int resolution = 10;
    engine::Ptr<engine::Transform> parentPoint;
    engine::Ptr<engine::Transform> model;

    const std::vector<engine::Vector3>& path() const { return path_; }

    void Start() override;

private:
    // Stored in threes: end point, then two control points. Empty until Start finds a full group.
    std::vector<engine::Vector3> path_;
};
