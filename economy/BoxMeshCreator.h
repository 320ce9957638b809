#pragma once
#include <vector>

#include "economy/LiquidSurface.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

// The oil pool in a pump's hole: a box of thin slices whose top follows the fill with a wave.
class BoxMeshCreator : public engine::Behaviour {
public:
    static constexpr float offsetVertical = 0.05f;

    LiquidWave wave;
    float setValue = 1;
    float lastValue = 1;
    LiquidSurface surface;

    float SetValue() const { return setValue; }
    void SetValue(float value);

    // The box of `sx` by `sy` by `sz` built from slices offsetVertical apart.
    static void BuildBox(engine::Mesh& mesh, engine::Vector3 size);
    // One frame of the surface; public so the frame cost can be measured without a camera.
    void UpdateSurface(float frameTime);

    void Awake() override;
    void Update() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

    engine::Mesh* mesh() const { return mesh_.get(); }

private:
    engine::Ptr<engine::Mesh> mesh_;
    engine::Ptr<engine::MeshRenderer> meshRenderer;
};
