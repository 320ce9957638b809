#include "economy/LiquidSurface.h"

void LiquidSurface::Capture(const engine::Mesh& mesh, const LiquidWave& wave) {
    baseHeight = mesh.vertices();
    vertices = baseHeight;
    indexHight.clear();
    indexLow.clear();
    for (int i = 0; i < static_cast<int>(baseHeight.size()); ++i) (baseHeight[i].y > 0 ? indexHight : indexLow).push_back(i);
    baseHeightValue = indexHight.empty() || indexLow.empty() ? 0 : baseHeight[indexHight[0]].y - baseHeight[indexLow[0]].y;
    r1.resize(indexHight.size());
    r2.resize(indexHight.size());
    for (size_t k = 0; k < indexHight.size(); ++k) wave.Seed(baseHeight[indexHight[k]], r1[k], r2[k]);
}

void LiquidSurface::Apply(engine::Mesh& mesh, const LiquidWave& wave, float time, float fill, bool keepAboveBottom) {
    if (baseHeight.empty()) return;
    const float bottom = indexLow.empty() ? 0 : baseHeight[indexLow[0]].y;
    for (size_t k = 0; k < indexHight.size(); ++k) {
        const int i = indexHight[k];
        const engine::Vector3& rest = baseHeight[i];
        const float y = wave.Height(rest, r1[k], r2[k], time, fill, baseHeightValue);
        if (keepAboveBottom && y < bottom) continue;
        vertices[i] = {rest.x, y, rest.z};
    }
    for (int i : indexLow) vertices[i] = baseHeight[i];
    mesh.SetVertices(vertices);
    mesh.RecalculateNormals();
}

void LiquidSurface::Restore(engine::Mesh& mesh) const {
    if (baseHeight.empty()) return;
    mesh.SetVertices(baseHeight);
    mesh.RecalculateNormals();
}
