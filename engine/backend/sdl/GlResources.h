#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/core/Ptr.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

using GlVertex = DrawVertex;

// GPU copies of meshes and textures, uploaded on first use and again when their revision changes;
// copies of destroyed objects are freed by Sweep. Also the streaming buffer for geometry built each
// frame (lines, particles, sprites, UI).
class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    struct MeshRanges {
        GLuint vao = 0;
        std::vector<std::pair<int, int>> subMeshes;  // first index, count
    };
    const MeshRanges* MeshFor(Mesh& mesh);
    // 0 when the texture has no pixels.
    GLuint TextureFor(Texture* texture);
    // The framebuffer of a render texture (created at its size).
    GLuint FramebufferFor(RenderTexture& texture);
    // The texture's framebuffer if one was made at its current size, else 0.
    GLuint ExistingFramebuffer(const RenderTexture& texture) const;

    // Draws triangles from vertices built this frame.
    void DrawStream(const std::vector<GlVertex>& vertices);
    void Sweep();

private:
    struct GpuMesh {
        Ptr<Mesh> owner;
        std::uint64_t revision = 0;
        GLuint vbo = 0, ebo = 0;
        MeshRanges ranges;
    };
    struct GpuTexture {
        Ptr<Texture> owner;
        std::uint64_t revision = 0;
        GLuint texture = 0;
    };
    struct GpuTarget {
        Ptr<RenderTexture> owner;
        int width = 0, height = 0;
        GLuint fbo = 0, color = 0, depth = 0;
    };
    void Upload(Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& m);
    static void Free(GpuTarget& t);

    std::map<int, GpuMesh> meshes_;
    std::map<int, GpuTexture> textures_;
    std::map<int, GpuTarget> targets_;
    GLuint streamVao_ = 0, streamVbo_ = 0;
};

}  // namespace engine
