#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/math/Gradient.h"
#include "engine/core/Ptr.h"
#include "shell/GradientSkyObject.h"

// One island look: the sky's gradient and the fog colour.
struct GradientSky {
    engine::Gradient Gradient;
    engine::Color Fog;
};

// Picks the island's sky and fog colours when it is created.
class SkyFogController : public engine::Behaviour {
public:
    std::vector<GradientSky> presets;
    engine::Ptr<GradientSkyObject> gradientSkyObject;
    bool isTest = false;
    int indexTest = 0;

    void Awake() override;
    // Designer edits: keeps indexTest inside the preset list.
    void OnValidate();
    // The test index, the saved island index while it names a preset, else the clock's millisecond
    // modulo the count; -1 without presets.
    int PresetIndex() const;
};
