#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/math/Gradient.h"
#include "engine/render/MeshRenderer.h"

// Runs its renderer's "_Color" through a gradient in 1 / colorChangeSpeed seconds, again and again.
class MaterialColorChanger : public engine::Behaviour {
public:
    engine::Gradient colorGradient;
    float colorChangeSpeed = 1.0f;
    engine::Ptr<engine::MeshRenderer> meshRenderer;
    static int color();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float t_ = 0.0f;
};
