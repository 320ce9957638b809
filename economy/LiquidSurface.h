#pragma once
#include <vector>

#include "economy/BoxMeshCreator.h"
#include "engine/render/Mesh.h"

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
    void Restore(engine::Mesh& mesh) const;

private:
    std::vector<float> r1, r2;
};
