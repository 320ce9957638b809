#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

// Triangle mesh data. Front faces wind clockwise seen from the front, so Cross(b - a, c - a) points out
// of the surface. A backend re-uploads when revision() changes.
class Mesh : public Object {
public:
    Mesh() = default;
    // Copies the geometry (not the identity).
    Mesh(const Mesh& source);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    const std::vector<Vector2>& uv() const { return uv_[0]; }
    const std::vector<Vector2>& uv(int channel) const;
    const std::vector<Color>& colors() const { return colors_; }
    // All sub-meshes' triangles, in order.
    std::vector<int> triangles() const;
    const std::vector<int>& GetTriangles(int subMesh) const;
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);

    void SetVertices(std::span<const Vector3> vertices);
    // Per-vertex arrays must match the vertex count (or be empty); otherwise logged and ignored.
    void SetNormals(std::span<const Vector3> normals);
    void SetTangents(std::span<const Vector4> tangents);
    void SetUVs(int channel, std::span<const Vector2> uvs);
    void SetColors(std::span<const Color> colors);
    // Indices must be a multiple of three and below the vertex count; otherwise logged and ignored.
    // Recalculates the bounds.
    void SetTriangles(std::span<const int> triangles, int subMesh = 0, bool calculateBounds = true);

    // Clears every array (keepVertexLayout is accepted for the common call shape).
    void Clear(bool keepVertexLayout = true);
    // Area-weighted face normals per vertex (shared vertices smooth, split vertices stay hard).
    void RecalculateNormals();
    void RecalculateBounds();
    void RecalculateTangents() {}
    void Optimize() {}
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    std::uint64_t revision() const { return revision_; }

    // The built-in shapes, one unit across (the cylinder and capsule two units high, the plane ten).
    static std::unique_ptr<Mesh> CreatePrimitive(PrimitiveType type);

private:
    bool CheckLength(std::size_t n, const char* what) const;
    void Touch() { ++revision_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_[4];
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_{1};
    Bounds bounds_;
    std::uint64_t revision_ = 0;
    bool dynamic_ = false;
};

}  // namespace engine
