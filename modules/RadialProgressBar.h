#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/Material.h"

// A radial bar drawn by its material's "_Cutoff" (1 - progress, at least 0.005).
class RadialProgressBar : public engine::Behaviour {
public:
    float fillAmount = 0.0f;
    // This renderer's own material copy (the renderer keeps it).
    engine::Ptr<engine::Material> thisMaterial;
    static int Cutoff();

    void SetProgress(float value);
    void Awake() override;
};
