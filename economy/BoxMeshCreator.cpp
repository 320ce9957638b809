#include "economy/BoxMeshCreator.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "game/GameSettings.h"

ISLE_TYPE(BoxMeshCreator) {
    type.Base<engine::Behaviour>()
        .Field("waveHeight", &BoxMeshCreator::waveHeight)
        .Field("speed", &BoxMeshCreator::speed)
        .Field("waveLength", &BoxMeshCreator::waveLength)
        .Field("randomHeight", &BoxMeshCreator::randomHeight)
        .Field("randomSpeed", &BoxMeshCreator::randomSpeed)
        .Field("noiseOffset", &BoxMeshCreator::noiseOffset)
        .Field("oilWeightDown", &BoxMeshCreator::oilWeightDown);
}

void LiquidWave::Seed(const engine::Vector3& rest, float& r1, float& r2) const {
    const float a = rest.x + noiseOffset, b = rest.z + noiseOffset;
    std::mt19937 gen(static_cast<std::uint32_t>(static_cast<long long>(a * a + b * b)));
    constexpr float scale = 1.0f / 4294967295.0f;
    r1 = static_cast<float>(gen()) * scale;
    r2 = static_cast<float>(gen()) * scale;
}

float LiquidWave::Height(const engine::Vector3& rest, float r1, float r2, float t, float fill, float boxHeight) const {
    const float weight = 1 + oilWeightDown;
    const float w = std::sin(t * speed * weight + rest.x * waveLength + waveLength * rest.y);
    const float r = std::sin(std::cos(r1) * randomHeight * std::cos(t * randomSpeed * std::sin(r2)));
    return rest.y + w * waveHeight * weight + r + (fill * boxHeight - boxHeight - waveHeight * 0.5f);
}

LiquidWave::Vertex LiquidWave::Prepare(const engine::Vector3& rest, float r1, float r2) const {
    return {rest.x * waveLength + waveLength * rest.y, std::cos(r1) * randomHeight, randomSpeed * std::sin(r2)};
}

LiquidWave BoxMeshCreator::Wave() const {
    return LiquidWave{waveHeight, speed, waveLength, randomHeight, randomSpeed, noiseOffset, oilWeightDown};
}

void BoxMeshCreator::SetValue(float value) {
    // A fill that is not a number (an empty capacity) drains the pool rather than breaking the mesh.
    setValue = std::isfinite(value) ? value : 0.0f;
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
}

void BoxMeshCreator::BuildBox(engine::Mesh& mesh, engine::Vector3 s) {
    const float hx = s.x / 2, hy = s.y / 2, hz = s.z / 2;
    std::vector<engine::Vector3> v = {{-hx, -hy, -hz}, {-hx, -hy, hz}, {-hx, hy, hz}, {-hx, hy, -hz}};
    std::vector<int> tris = {0, 1, 2, 0, 2, 3};
    const int count = static_cast<int>(s.x / offsetVertical) + 1;
    v.reserve(4 * (count + 2));
    tris.reserve(6 + 24 * (count + 1) + 6);
    for (int i = 0; i <= count; ++i) {
        const float x = -hx + (s.x / static_cast<float>(count)) * static_cast<float>(i);
        v.insert(v.end(), {{x, -hy, -hz}, {x, -hy, hz}, {x, hy, hz}, {x, hy, -hz}});
        const int n = static_cast<int>(v.size());
        tris.insert(tris.end(), {n - 8, n - 1, n - 4, n - 8, n - 5, n - 1, n - 5, n - 2, n - 1, n - 5, n - 6, n - 2,
                                 n - 6, n - 3, n - 2, n - 6, n - 7, n - 3, n - 7, n - 4, n - 3, n - 7, n - 8, n - 4});
    }
    const int n = static_cast<int>(v.size());
    tris.insert(tris.end(), {n - 4, n - 2, n - 3, n - 4, n - 1, n - 2});
    mesh.Clear();
    mesh.SetVertices(v);
    mesh.SetTriangles(tris);
    mesh.Optimize();
    mesh.RecalculateNormals();
}

void BoxMeshCreator::Awake() {
    SetEnabled(false);
    lastValue = setValue;
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    // The pool draws itself: without a renderer it would never be seen, so never animate.
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!meshRenderer) meshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
    engine::Mesh* m = filter->SetOwnedMesh(std::make_unique<engine::Mesh>());
    m->MarkDynamic();
    mesh_ = m;
    BuildBox(*m, transform()->localScale());
    transform()->SetLocalScale(engine::Vector3::one());

    baseHeight = m->vertices();
    vertices = baseHeight;
    indexHight.clear();
    indexLow.clear();
    for (int i = 0; i < static_cast<int>(baseHeight.size()); ++i) (baseHeight[i].y > 0 ? indexHight : indexLow).push_back(i);
    baseHeightValue = indexHight.empty() || indexLow.empty() ? 0 : baseHeight[indexHight[0]].y - baseHeight[indexLow[0]].y;

    const LiquidWave wave = Wave();
    ripple1.resize(indexHight.size());
    ripple2.resize(indexHight.size());
    for (size_t k = 0; k < indexHight.size(); ++k) wave.Seed(baseHeight[indexHight[k]], ripple1[k], ripple2[k]);
    PrepareSurface();
}

void BoxMeshCreator::PrepareSurface() {
    prepared = Wave();
    surface.resize(indexHight.size());
    for (size_t k = 0; k < indexHight.size(); ++k) surface[k] = prepared.Prepare(baseHeight[indexHight[k]], ripple1[k], ripple2[k]);
}

void BoxMeshCreator::Update() { UpdateSurface(engine::Time::deltaTime()); }

void BoxMeshCreator::UpdateSurface(float frameTime) {
    if (!mesh_) return;
    lastValue = engine::Mathf::Lerp(lastValue, setValue, std::clamp(GameSettings::OilSpeedAnimation() * frameTime, 0.0f, 1.0f));
    if (!(lastValue > 0.001f)) {
        gameObject()->SetActive(false);
        return;
    }
    const LiquidWave wave = Wave();
    // Designer values changed since the constant parts were worked out.
    if (wave.waveLength != prepared.waveLength || wave.randomHeight != prepared.randomHeight ||
        wave.randomSpeed != prepared.randomSpeed)
        PrepareSurface();
    const float t = engine::Time::time();
    const float weight = 1 + wave.oilWeightDown;
    const float clock = t * wave.speed * weight;
    const float amplitude = wave.waveHeight * weight;
    const float level = lastValue * baseHeightValue - baseHeightValue - wave.waveHeight * 0.5f;
    float lastPhase = 0, lastWave = 0;
    bool haveWave = false;
    for (size_t k = 0; k < indexHight.size(); ++k) {
        const int i = indexHight[k];
        const engine::Vector3& rest = baseHeight[i];
        const LiquidWave::Vertex& v = surface[k];
        // The two surface vertices of a slice share their wave.
        if (!haveWave || v.phase != lastPhase) {
            lastPhase = v.phase;
            lastWave = std::sin(clock + v.phase);
            haveWave = true;
        }
        const float r = std::sin(v.rippleAmp * std::cos(t * v.rippleRate));
        vertices[i] = {rest.x, rest.y + lastWave * amplitude + r + level, rest.z};
    }
    for (int i : indexLow) vertices[i] = baseHeight[i];
    mesh_->SetVertices(vertices);
    mesh_->RecalculateNormals();
}
