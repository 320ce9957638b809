#pragma once
#include "engine/core/Component.h"
#include "engine/math/Gradient.h"

// The scene's sky: a gradient drawn behind the cameras, bottom (0) to top (1).
class GradientSkyObject : public engine::Behaviour {
public:
    engine::Gradient gradient;

    void SetGradient(const engine::Gradient& value);
    void Awake() override { Apply(); }

private:
    void Apply() const;
};
