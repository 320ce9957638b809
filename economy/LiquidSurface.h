#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Mesh.h"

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

// A liquid component's designer wave values, under their own names on the component.
template <class T>
void DescribeWave(engine::TypeBuilder<T>& type, LiquidWave T::*wave, bool withWeight) {
    const auto part = [&](const char* name, float LiquidWave::*value) {
        type.template Property<float>(
            name, [wave, value](const T& owner) { return (owner.*wave).*value; },
            [wave, value](T& owner, float v) { (owner.*wave).*value = v; });
    };
    part("waveHeight", &LiquidWave::waveHeight);
    part("speed", &LiquidWave::speed);
    part("waveLength", &LiquidWave::waveLength);
    part("randomHeight", &LiquidWave::randomHeight);
    part("randomSpeed", &LiquidWave::randomSpeed);
    part("noiseOffset", &LiquidWave::noiseOffset);
    if (withWeight) part("oilWeightDown", &LiquidWave::oilWeightDown);
}

// A mesh's rest shape split into surface (y > 0) and bottom vertices, moved by a LiquidWave.
struct LiquidSurface {
    std::vector<engine::Vector3> baseHeight;
    std::vector<engine::Vector3> vertices;
    std::vector<int> indexHight;
    std::vector<int> indexLow;
    float baseHeightValue = 0;

    void Capture(const engine::Mesh& mesh, const LiquidWave& wave);
    // One frame: surface vertices at `fill` of the box; with keepAboveBottom a vertex that would sink
    // below the first bottom vertex keeps its last position.
    void Apply(engine::Mesh& mesh, const LiquidWave& wave, float time, float fill, bool keepAboveBottom);
    // Puts the rest shape back.
    void Restore(engine::Mesh& mesh) const;

private:
    void Prepare(const LiquidWave& wave);

    std::vector<float> r1, r2;
    std::vector<LiquidWave::Vertex> prepared;
    LiquidWave preparedFor;
};
