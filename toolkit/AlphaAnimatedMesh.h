#pragma once
#include "engine/render/MeshRenderer.h"
#include "toolkit/Renderable.h"

// Fades "_Color" of the renderer's own material; the renderer is off at alpha 0 and on above it.
class AlphaAnimatedMesh : public Renderable {
public:
    engine::Color GetColor() override;
    void SetColor(engine::Color value) override;

private:
    engine::Ptr<engine::MeshRenderer> meshRenderer;
};
