/*
 * Moves the upper vertices of a mesh as a liquid surface and leaves the lower ones at rest.
 * Capture splits the rest shape and seeds a ripple for each surface vertex, Prepare stores the
 * parts that don't depend on time, and Apply combines them with clock, amplitude and fill each
 * frame. The seed, prepared and indexHight lists run in parallel, so they must be rebuilt
 * together.
 */
#include "economy/LiquidSurface.h"

#include <cmath>
#include <cstdint>
#include <random>

void LiquidWave::Seed(const engine::Vector3& rest, float& r1, float& r2) const {
    const float a = rest.x + noiseOffset, b = rest.z + noiseOffset;
    // The seed is a whole number taken from x and z: a rest position of 0, 0 with offset 20 gives
    // 400 + 400 = 800. Vertices that differ only in y therefore share a ripple.
    std::mt19937 gen(static_cast<std::uint32_t>(static_cast<long long>(a * a + b * b)));
    constexpr float scale = 1.0f / 4294967295.0f;
    r1 = static_cast<float>(gen()) * scale;
    r2 = static_cast<float>(gen()) * scale;
}

float LiquidWave::Height(const engine::Vector3& rest, float r1, float r2, float t, float fill, float boxHeight) const {
    const float weight = 1 + oilWeightDown;
    const float w = std::sin(t * speed * weight + rest.x * waveLength + waveLength * rest.y);
    const float r = std::sin(std::cos(r1) * randomHeight * std::cos(t * randomSpeed * std::sin(r2)));
    // The bracket sets the level. For a box height of 1, a fill of 0.5 and a wave height of 0.31
    // it is 0.5 - 1 - 0.155 = -0.655.
    return rest.y + w * waveHeight * weight + r + (fill * boxHeight - boxHeight - waveHeight * 0.5f);
}

LiquidWave::Vertex LiquidWave::Prepare(const engine::Vector3& rest, float r1, float r2) const {
    return {rest.x * waveLength + waveLength * rest.y, std::cos(r1) * randomHeight, randomSpeed * std::sin(r2)};
}

void LiquidSurface::Capture(const engine::Mesh& mesh, const LiquidWave& wave) {
    baseHeight = mesh.vertices();
    vertices = baseHeight;
    indexHight.clear();
    indexLow.clear();
    for (int i = 0; i < static_cast<int>(baseHeight.size()); ++i) (baseHeight[i].y > 0 ? indexHight : indexLow).push_back(i);
    // The box height comes from the first vertex of each group. If either group is empty it is 0,
    // and fill no longer moves the level.
    baseHeightValue = indexHight.empty() || indexLow.empty() ? 0 : baseHeight[indexHight[0]].y - baseHeight[indexLow[0]].y;
    r1.resize(indexHight.size());
    r2.resize(indexHight.size());
    for (size_t k = 0; k < indexHight.size(); ++k) wave.Seed(baseHeight[indexHight[k]], r1[k], r2[k]);
    Prepare(wave);
}

void LiquidSurface::Prepare(const LiquidWave& wave) {
    preparedFor = wave;
    prepared.resize(indexHight.size());
    for (size_t k = 0; k < indexHight.size(); ++k) prepared[k] = wave.Prepare(baseHeight[indexHight[k]], r1[k], r2[k]);
}

void LiquidSurface::Apply(engine::Mesh& mesh, const LiquidWave& wave, float time, float fill, bool keepAboveBottom) {
    if (baseHeight.empty()) return;
    // Designer values changed since the constant parts were worked out.
    if (wave.waveLength != preparedFor.waveLength || wave.randomHeight != preparedFor.randomHeight ||
        wave.randomSpeed != preparedFor.randomSpeed || prepared.size() != indexHight.size())
        Prepare(wave);
    const float bottom = indexLow.empty() ? 0 : baseHeight[indexLow[0]].y;
    const float weight = 1 + wave.oilWeightDown;
    const float clock = time * wave.speed * weight;
    const float amplitude = wave.waveHeight * weight;
    const float level = fill * baseHeightValue - baseHeightValue - wave.waveHeight * 0.5f;
    float lastPhase = 0, lastWave = 0;
    // Needed because a first vertex with phase 0 would match the initial lastPhase and wrongly
    // take a wave of 0.
    bool haveWave = false;
    for (size_t k = 0; k < indexHight.size(); ++k) {
        const int i = indexHight[k];
        const engine::Vector3& rest = baseHeight[i];
        const LiquidWave::Vertex& v = prepared[k];
        // The surface vertices of a slice share their wave.
        if (!haveWave || v.phase != lastPhase) {
            lastPhase = v.phase;
            lastWave = std::sin(clock + v.phase);
            haveWave = true;
        }
        const float y = rest.y + lastWave * amplitude + std::sin(v.rippleAmp * std::cos(time * v.rippleRate)) + level;
        if (keepAboveBottom && y < bottom) continue;
        vertices[i] = {rest.x, y, rest.z};
    }
    // The whole vertex list is sent to the mesh, so the bottom is written back at its rest shape.
    for (int i : indexLow) vertices[i] = baseHeight[i];
    mesh.SetVertices(vertices);
    mesh.RecalculateNormals();
}

void LiquidSurface::Restore(engine::Mesh& mesh) const {
    // Before Capture there is no rest shape, and an empty list must not replace the mesh's
    // vertices.
    if (baseHeight.empty()) return;
    mesh.SetVertices(baseHeight);
    mesh.RecalculateNormals();
}
