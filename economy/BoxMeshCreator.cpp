/*
 * Builds a sliced box mesh for a pool and moves its surface towards a target fill every frame.
 * Awake bakes the object's scale into the mesh and hands it to LiquidSurface, which keeps the
 * shape to deform. SetValue just stores the target; UpdateSurface eases lastValue towards it and
 * applies the wave. Visibility callbacks switch the component on and off, so Update costs nothing
 * while the pool is off screen.
 */
#include "economy/BoxMeshCreator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "game/GameSettings.h"

ISLE_TYPE(BoxMeshCreator) {
    type.Base<engine::Behaviour>();
    DescribeWave(type, &BoxMeshCreator::wave, true);
}

void BoxMeshCreator::SetValue(float value) {
    // A fill that is not a number (an empty capacity) drains the pool rather than breaking the mesh.
    setValue = std::isfinite(value) ? value : 0.0f;
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
}

// Lays a left cap, then rings of four vertices along x, each joined to the four vertices before
// it, then a right cap. The first ring lies on the left cap, so the quads between them have no
// area.
void BoxMeshCreator::BuildBox(engine::Mesh& mesh, engine::Vector3 s) {
    const float hx = s.x / 2, hy = s.y / 2, hz = s.z / 2;
    std::vector<engine::Vector3> v = {{-hx, -hy, -hz}, {-hx, -hy, hz}, {-hx, hy, hz}, {-hx, hy, -hz}};
    std::vector<int> tris = {0, 1, 2, 0, 2, 3};
    // The extra one keeps count above zero for the division below and makes slices slightly
    // thinner than offsetVertical. A length of 2 gives 41 slices of about 0.0488, bounded by 42
    // rings.
    const int count = static_cast<int>(s.x / offsetVertical) + 1;
    v.reserve(4 * (count + 2));
    tris.reserve(6 + 24 * (count + 1) + 6);
    for (int i = 0; i <= count; ++i) {
        const float x = -hx + (s.x / static_cast<float>(count)) * static_cast<float>(i);
        v.insert(v.end(), {{x, -hy, -hz}, {x, -hy, hz}, {x, hy, hz}, {x, hy, -hz}});
        const int n = static_cast<int>(v.size());
        // n - 8 to n - 5 are the previous ring and n - 4 to n - 1 the new one. Four sides of two
        // triangles make 24 indices.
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
    // Stays off until OnBecameVisible turns it on.
    SetEnabled(false);
    lastValue = setValue;
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    // The pool draws itself: without a renderer it would never be seen, so never animate.
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!meshRenderer) meshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
    // Each pool gets its own mesh, since deforming a shared one would move every pool using it.
    engine::Mesh* m = filter->SetOwnedMesh(std::make_unique<engine::Mesh>());
    m->MarkDynamic();
    mesh_ = m;
    BuildBox(*m, transform()->localScale());
    // The size is now in the vertices; leaving the scale in place would apply it twice.
    transform()->SetLocalScale(engine::Vector3::one());

    // Has to follow BuildBox, as it captures the vertices built there.
    surface.Capture(*m, wave);
}

void BoxMeshCreator::Update() { UpdateSurface(engine::Time::deltaTime()); }

void BoxMeshCreator::UpdateSurface(float frameTime) {
    if (!mesh_) return;
    // The clamp stops a long frame from overshooting. At speed 5, a 0.1 s frame covers half the
    // remaining gap and a 0.3 s frame lands exactly on setValue.
    lastValue = engine::Mathf::Lerp(lastValue, setValue, std::clamp(GameSettings::OilSpeedAnimation() * frameTime, 0.0f, 1.0f));
    // Written as a negation so that NaN also counts as empty. SetValue does not reactivate the
    // object, so whoever refills a drained pool must do that.
    if (!(lastValue > 0.001f)) {
        gameObject()->SetActive(false);
        return;
    }
    surface.Apply(*mesh_, wave, engine::Time::time(), lastValue, false);
}
