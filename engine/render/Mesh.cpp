/*
 * Holds vertex streams and per-sub-mesh index lists, checks data as it comes in, and derives
 * normals and bounds. Vertices go in first, because the other streams are checked against their
 * count and triangles against their range. Setters reject bad input with a logged error before
 * changing anything, and finish with Touch when they do store data.
 */
#include "engine/render/Mesh.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// The base starts fresh instead of being copied, so the name is set separately.
Mesh::Mesh(const Mesh& source)
    : Object(),
      vertices_(source.vertices_),
      normals_(source.normals_),
      tangents_(source.tangents_),
      colors_(source.colors_),
      subMeshes_(source.subMeshes_),
      bounds_(source.bounds_),
      dynamic_(source.dynamic_) {
    for (int i = 0; i < 4; ++i) uv_[i] = source.uv_[i];
    SetName(source.name());
}

const std::vector<Vector2>& Mesh::uv(int channel) const {
    static const std::vector<Vector2> none;
    return channel >= 0 && channel < 4 ? uv_[channel] : none;
}

// Builds a new list on each call. Indices of all sub-meshes refer to the same vertices, so they
// are joined without an offset.
std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh.GetTriangles: sub-mesh " + std::to_string(subMesh) + " out of range");
        return none;
    }
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

// At least one sub-mesh always remains. Shrinking drops the index lists at the end; growing adds
// empty ones.
void Mesh::SetSubMeshCount(int count) {
    if (count < 1) count = 1;
    subMeshes_.resize(static_cast<std::size_t>(count));
    Touch();
}

// An empty stream passes at any vertex count, which lets a caller remove normals, tangents, uvs or
// colours.
bool Mesh::CheckLength(std::size_t n, const char* what) const {
    if (n == 0 || n == vertices_.size()) return true;
    Log::Error(std::string("Mesh: ") + what + " count " + std::to_string(n) + " does not match the vertex count " +
               std::to_string(vertices_.size()));
    return false;
}

// Only positions are replaced; the other streams, the indices and the bounds stay as they were.
void Mesh::SetVertices(std::span<const Vector3> vertices) {
    vertices_.assign(vertices.begin(), vertices.end());
    Touch();
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    if (!CheckLength(normals.size(), "normal")) return;
    normals_.assign(normals.begin(), normals.end());
    Touch();
}

void Mesh::SetTangents(std::span<const Vector4> tangents) {
    if (!CheckLength(tangents.size(), "tangent")) return;
    tangents_.assign(tangents.begin(), tangents.end());
    Touch();
}

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
    if (channel < 0 || channel >= 4) {
        Log::Error("Mesh.SetUVs: channel " + std::to_string(channel) + " out of range");
        return;
    }
    if (!CheckLength(uvs.size(), "uv")) return;
    uv_[channel].assign(uvs.begin(), uvs.end());
    Touch();
}

void Mesh::SetColors(std::span<const Color> colors) {
    if (!CheckLength(colors.size(), "colour")) return;
    colors_.assign(colors.begin(), colors.end());
    Touch();
}

void Mesh::SetTriangles(std::span<const int> triangles, int subMesh, bool calculateBounds) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh.SetTriangles: sub-mesh " + std::to_string(subMesh) + " out of range");
        return;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh.SetTriangles: index count " + std::to_string(triangles.size()) + " is not a multiple of 3");
        return;
    }
    // The whole list is checked before it is stored, so one bad index leaves the old triangles in
    // place.
    for (int i : triangles)
        if (i < 0 || i >= vertexCount()) {
            Log::Error("Mesh.SetTriangles: index " + std::to_string(i) + " out of range for " +
                       std::to_string(vertexCount()) + " vertices");
            return;
        }
    subMeshes_[static_cast<std::size_t>(subMesh)].assign(triangles.begin(), triangles.end());
    // The bounds cover every vertex of the mesh, not just those this sub-mesh uses.
    if (calculateBounds) RecalculateBounds();
    Touch();
}

// Index lists are emptied but not removed, so the sub-mesh count survives.
void Mesh::Clear(bool) {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    for (auto& u : uv_) u.clear();
    colors_.clear();
    for (auto& s : subMeshes_) s.clear();
    bounds_ = {};
    Touch();
}

// Sums face normals per vertex over all sub-meshes, so a vertex shared between triangles gets a
// smooth normal.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3::zero());
    for (const auto& s : subMeshes_)
        for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
            const auto a = static_cast<std::size_t>(s[i]), b = static_cast<std::size_t>(s[i + 1]),
                       c = static_cast<std::size_t>(s[i + 2]);
            if (a >= n.size() || b >= n.size() || c >= n.size()) continue;  // vertices shrank after SetTriangles
            // The cross product is as long as twice the triangle's area, so large faces weigh
            // more: areas 2 and 1 contribute lengths 4 and 2.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            n[a] += face;
            n[b] += face;
            n[c] += face;
        }
    for (auto& v : n) v = v.normalized();
    normals_ = std::move(n);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex matters: x values 5 to 7 must give 5..7, while starting at zero
    // would give 0..7.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

ISLE_TYPE(Mesh) { type.Base<Object>(); }

}  // namespace engine
