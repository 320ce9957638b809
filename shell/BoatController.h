#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenHandle.h"

// The boat at the dock: rocks on the water; on departure it tilts, turns its fan and shows its wake.
class BoatController : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> ventil;
    engine::Vector3 rotateSpeed;
    engine::Ptr<engine::Transform> modelShip;
    engine::Vector3 angleOffset;
    float timeToRotate = 0.5f;
    std::vector<engine::Ptr<engine::ParticleSystem>> particles;

    void Start() override;
    void Update() override;
    void OnClickButton();

private:
    void Rock();

    engine::Vector3 offsetRotate;
    engine::TweenHandle animation;
    bool vectorRotateWave = false;
};
