#pragma once
#include <vector>

#include "economy/LiquidSurface.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/Singleton.h"

// Liquid-surface settings and state shared by the single and the double jar on the character's back.
struct JarWaves {
    LiquidWave wave;
    float setValue = 0;
    float lastHeightValue = 0;
    engine::Vector3 lastPosition;
    LiquidSurface surface;

    // The carried oil's share of the usable tank; 0 when there is no tank.
    static float Fill();
    // Amplitude from one physics step's movement: 0.1 units a step is a full wave.
    static float Amplitude(float distance, float waveHeight) { return distance / 0.1f * waveHeight; }

    void Capture(const engine::Mesh& mesh);
    void Step(engine::Vector3 position);
    void Apply(engine::Mesh& mesh, float time, bool keepAboveBottom);
    void Restore(engine::Mesh& mesh) const { surface.Restore(mesh); }
};

// The single jar: one renderer whose liquid follows the tank's fill and sloshes with movement.
class JarWavesChanger : public Singleton<JarWavesChanger> {
public:
    JarWaves waves;
    engine::Ptr<engine::MeshRenderer> meshRenderer;

    void SetValue(const std::vector<double>& oil);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Ptr<engine::Mesh> mesh;
};
