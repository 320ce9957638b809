#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

// Shape of a moving liquid surface: a travelling wave along x plus a small per-vertex ripple.
struct LiquidWave {
    float waveHeight = 0.31f;
    float speed = 1.18f;
    float waveLength = 2;
    float randomHeight = 0.01f;
    float randomSpeed = 9;
    float noiseOffset = 20;
    float oilWeightDown = 0;

    // The two per-vertex ripple values, the same for a rest position every time.
    void Seed(const engine::Vector3& rest, float& r1, float& r2) const;
    // Height of a surface vertex for the shown fill at time t.
    float Height(const engine::Vector3& rest, float r1, float r2, float t, float fill, float boxHeight) const;

    // The same height from a vertex's constant parts, worked out once (see Prepare).
    struct Vertex {
        float phase = 0;      // x and y terms of the wave
        float rippleAmp = 0;  // cos(r1) * randomHeight
        float rippleRate = 0; // randomSpeed * sin(r2)
    };
    Vertex Prepare(const engine::Vector3& rest, float r1, float r2) const;
};

// The oil pool in a pump's hole: a box of thin slices whose top follows the fill with a wave.
class BoxMeshCreator : public engine::Behaviour {
public:
    static constexpr float offsetVertical = 0.05f;

    float waveHeight = 0.31f;
    float speed = 1.18f;
    float waveLength = 2;
    float randomHeight = 0.01f;
    float randomSpeed = 9;
    float noiseOffset = 20;
    float oilWeightDown = 0;

    float setValue = 1;
    float lastValue = 1;
    std::vector<engine::Vector3> baseHeight;
    std::vector<engine::Vector3> vertices;
    std::vector<int> indexHight;
    std::vector<int> indexLow;
    float baseHeightValue = 0;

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
    LiquidWave Wave() const;
    void PrepareSurface();

    engine::Ptr<engine::Mesh> mesh_;
    engine::Ptr<engine::MeshRenderer> meshRenderer;
    std::vector<float> ripple1, ripple2;
    std::vector<LiquidWave::Vertex> surface;
    LiquidWave prepared;
};
