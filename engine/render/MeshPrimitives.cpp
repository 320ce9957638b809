// Built-in shapes for Mesh::CreatePrimitive.
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Collects vertices, normals, texture coordinates and indices for one shape. Add() grows the three
// vertex arrays together, so one index addresses all of them; Tri() reads positions and normals
// back, so vertices must be added before the triangles that use them.
struct Builder {
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    std::vector<int> t;

    int Add(Vector3 p, Vector3 normal, Vector2 texcoord) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(v.size()) - 1;
    }
    // Winds the triangle so its face normal agrees with the vertex normals.
    void Tri(int a, int b, int c) {
        const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b), uc = static_cast<std::size_t>(c);
        const Vector3 face = Vector3::Cross(v[ub] - v[ua], v[uc] - v[ua]);
        // Rings at a pole collapse to one point, so one triangle of each quad there has
        // practically no area and no usable direction to compare.
        if (face.sqrMagnitude() < 1e-12f) return;  // degenerate (sphere poles)
        // Swapping two corners flips the face. Shape code can therefore list corners in either
        // direction, as long as its normals point outwards.
        if (Vector3::Dot(face, n[ua] + n[ub] + n[uc]) < 0.0f) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    // Corners must go around the outline, since the split runs along the a-c diagonal.
    void Quad(int a, int b, int c, int d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    std::unique_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_unique<Mesh>();
        mesh->SetName(name);
        // Vertices go first because the setters after this check their lengths or indices against
        // the vertex count.
        mesh->SetVertices(v);
        mesh->SetNormals(n);
        mesh->SetUVs(0, uv);
        mesh->SetTriangles(t);
        return mesh;
    }
};

// Grid of (cols+1) x (rows+1) vertices: pos(u, v) and normal(u, v) for u, v in [0, 1].
template <class Pos, class Nrm>
void Grid(Builder& b, int cols, int rows, Pos pos, Nrm nrm) {
    // Offsets indices past what the builder already holds, so several grids can share one builder;
    // the cube's six faces start at 0, 4, 8 and so on.
    const int base = static_cast<int>(b.v.size());
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(cols);
            const float w = static_cast<float>(r) / static_cast<float>(rows);
            b.Add(pos(u, w), nrm(u, w), {u, w});
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // With cols = 10 and base = 0, cell r = 1, c = 2 gives i = 13 and the corners 13, 14,
            // 25, 24.
            const int i = base + r * (cols + 1) + c;
            b.Quad(i, i + 1, i + cols + 2, i + cols + 1);
        }
}

void Cube(Builder& b) {
    const std::array<Vector3, 6> normals = {Vector3::right(), Vector3::left(), Vector3::up(),
                                            Vector3::down(), Vector3::forward(), Vector3::back()};
    // Each face gets its own four vertices, 24 in all, so normals are not shared across edges and
    // the edges stay hard.
    for (const Vector3& nrm : normals) {
        // Two axes spanning the face.
        const Vector3 s = Mathf::Abs(nrm.y) > 0.5f ? Vector3::right() : Vector3::up();
        const Vector3 tAxis = Vector3::Cross(nrm, s);
        Grid(b, 1, 1, [&](float u, float w) { return nrm * 0.5f + s * (u - 0.5f) + tAxis * (w - 0.5f); },
             [&](float, float) { return nrm; });
    }
}

// Sphere-like surface of rings from the top pole to the bottom pole; the capsule splits it at the equator.
void RoundBody(Builder& b, float radius, float halfCylinder, int segments, int rings) {
    const int half = rings / 2;
    auto ring = [&](int r, float yShift) {
        const float lat = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        const float y = std::cos(lat), sr = std::sin(lat);
        // The last vertex repeats the first position with u = 1, so the texture ends at the seam
        // instead of running backwards across the final segment.
        for (int s = 0; s <= segments; ++s) {
            const float lon = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 nrm{sr * std::cos(lon), y, sr * std::sin(lon)};
            b.Add(nrm * radius + Vector3(0.0f, yShift, 0.0f), nrm,
                  {static_cast<float>(s) / static_cast<float>(segments),
                   1.0f - static_cast<float>(r) / static_cast<float>(rings)});
        }
    };
    std::vector<int> starts;
    for (int r = 0; r <= rings; ++r) {
        // Moves the upper rings up and the lower ones down. For the capsule, radius 0.5 plus shift
        // 0.5 puts the poles at y = 1 and y = -1.
        const float shift = halfCylinder > 0.0f ? (r <= half ? halfCylinder : -halfCylinder) : 0.0f;
        starts.push_back(static_cast<int>(b.v.size()));
        ring(r, shift);
        if (halfCylinder > 0.0f && r == half) {  // second equator ring closes the cylinder part
            starts.push_back(static_cast<int>(b.v.size()));
            ring(r, -halfCylinder);
        }
    }
    // Joins each ring to the next. The capsule has 18 rings instead of 17, and the pair at the
    // equator forms its straight wall.
    for (std::size_t k = 0; k + 1 < starts.size(); ++k)
        for (int s = 0; s < segments; ++s) {
            const int a = starts[k] + s, c = starts[k + 1] + s;
            b.Quad(a, a + 1, c + 1, c);
        }
}

void Cylinder(Builder& b, int segments) {
    Grid(b, segments, 1,
         [&](float u, float w) {
             const float a = 2.0f * Mathf::PI * u;
             return Vector3{0.5f * std::cos(a), w * 2.0f - 1.0f, 0.5f * std::sin(a)};
         },
         [&](float u, float) {
             const float a = 2.0f * Mathf::PI * u;
             return Vector3{std::cos(a), 0.0f, std::sin(a)};
         });
    for (float side : {1.0f, -1.0f}) {
        const Vector3 nrm{0.0f, side, 0.0f};
        // Caps use their own centre and rim vertices, because the rim needs a vertical normal here
        // and a horizontal one on the side wall.
        const int centre = b.Add({0.0f, side, 0.0f}, nrm, {0.5f, 0.5f});
        const int first = static_cast<int>(b.v.size());
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            b.Add({0.5f * std::cos(a), side, 0.5f * std::sin(a)}, nrm,
                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int s = 0; s < segments; ++s) b.Tri(centre, first + s, first + s + 1);
    }
}

}  // namespace

// The caller owns the returned mesh, which is built anew on each call.
std::unique_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    Builder b;
    switch (type) {
        case PrimitiveType::Cube:
            Cube(b);
            return b.Finish("Cube");
        case PrimitiveType::Sphere:
            RoundBody(b, 0.5f, 0.0f, 24, 16);
            return b.Finish("Sphere");
        case PrimitiveType::Capsule:
            RoundBody(b, 0.5f, 0.5f, 24, 16);
            return b.Finish("Capsule");
        case PrimitiveType::Cylinder:
            Cylinder(b, 24);
            return b.Finish("Cylinder");
        case PrimitiveType::Plane:
            Grid(b, 10, 10, [](float u, float w) { return Vector3{(u - 0.5f) * 10.0f, 0.0f, (w - 0.5f) * 10.0f}; },
                 [](float, float) { return Vector3::up(); });
            return b.Finish("Plane");
        case PrimitiveType::Quad:
            // Lies in the XY plane and faces back, so it is front-facing only from that side.
            Grid(b, 1, 1, [](float u, float w) { return Vector3{u - 0.5f, w - 0.5f, 0.0f}; },
                 [](float, float) { return Vector3::back(); });
            return b.Finish("Quad");
    }
    // Reached only by a value outside the enumerators, which yields an empty mesh.
    return b.Finish("Mesh");
}

}  // namespace engine
