/*
 * Keeps GPU copies of meshes, textures and render targets, created on demand and looked up by the
 * object's instance ID. Each entry remembers its owner, plus a revision or size, and a mismatch on
 * the next request makes it upload or build again. Sweep drops entries whose owner is gone, and
 * the destructor frees the rest. Geometry rebuilt for every draw skips the cache and goes through
 * one shared stream buffer. Everything here needs a current GL context.
 */
#include "engine/backend/sdl/GlResources.h"

#include <cstddef>

namespace engine {

namespace {

// Records the layout into the bound vertex array and ties it to the bound GL_ARRAY_BUFFER, so both
// must be bound first. The locations are those declared in the main vertex shader.
void SetLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, color)));
}

GLint WrapOf(TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Repeat: return GL_REPEAT;
        case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
        default: return GL_CLAMP_TO_EDGE;
    }
}

}  // namespace

// The layout refers to the buffer's name, not its contents, so setting it once is enough even
// though DrawStream refills the buffer each time.
GlResources::GlResources() {
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    SetLayout();
    glBindVertexArray(0);
}

GlResources::~GlResources() {
    for (auto& [id, m] : meshes_) Free(m);
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.texture);
    for (auto& [id, t] : targets_) Free(t);
    glDeleteBuffers(1, &streamVbo_);
    glDeleteVertexArrays(1, &streamVao_);
}

// The names in the struct are not reset, so the caller must erase the entry or generate new ones
// at once.
void GlResources::Free(GpuMesh& m) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    glDeleteVertexArrays(1, &m.ranges.vao);
}

void GlResources::Free(GpuTarget& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
}

void GlResources::Upload(Mesh& mesh, GpuMesh& gpu) {
    const auto& pos = mesh.vertices();
    const auto& nor = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& col = mesh.colors();
    // Normals, uvs and colours may be shorter than the positions; vertices beyond their end keep
    // the defaults of GlVertex.
    std::vector<GlVertex> v(pos.size());
    for (std::size_t i = 0; i < pos.size(); ++i) {
        v[i].position = pos[i];
        if (i < nor.size()) v[i].normal = nor[i];
        if (i < uv.size()) v[i].uv = uv[i];
        if (i < col.size()) v[i].color = col[i];
    }
    std::vector<unsigned> indices;
    gpu.ranges.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.GetTriangles(s);
        // All submeshes share one index buffer, so each is stored as start and count: sizes 36 and
        // 12 give (0, 36) and (36, 12). An empty submesh keeps its entry, so positions in the list
        // still match submesh numbers.
        gpu.ranges.subMeshes.emplace_back(static_cast<int>(indices.size()), static_cast<int>(tris.size()));
        indices.insert(indices.end(), tris.begin(), tris.end());
    }
    // A later upload reuses the same names, and glBufferData below simply replaces the contents.
    if (!gpu.ranges.vao) {
        glGenVertexArrays(1, &gpu.ranges.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    // The element buffer binding is stored in the vertex array, so the array must be bound before
    // it and unbound before that binding changes again.
    glBindVertexArray(gpu.ranges.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(GlVertex)), v.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
                 GL_STATIC_DRAW);
    SetLayout();
    glBindVertexArray(0);
    gpu.revision = mesh.revision();
}

const GlResources::MeshRanges* GlResources::MeshFor(Mesh& mesh) {
    if (mesh.vertexCount() == 0) return nullptr;
    auto [it, made] = meshes_.try_emplace(mesh.GetInstanceID());
    GpuMesh& gpu = it->second;
    // The owner is tested as well as the revision, so an entry left behind by a destroyed mesh
    // isn't taken for the current one.
    if (made || gpu.revision != mesh.revision() || !gpu.owner) {
        gpu.owner = Ptr<Mesh>(&mesh);
        Upload(mesh, gpu);
    }
    return &gpu.ranges;
}

// Returns 0, meaning no texture, for null, for an empty image and for any type other than the two
// handled here. A render texture yields the colour attachment its cameras draw into.
GLuint GlResources::TextureFor(Texture* texture) {
    if (!texture) return 0;
    if (auto* rt = dynamic_cast<RenderTexture*>(texture)) {
        FramebufferFor(*rt);
        return targets_[rt->GetInstanceID()].color;
    }
    auto* t2d = dynamic_cast<Texture2D*>(texture);
    if (!t2d || t2d->width() == 0 || t2d->height() == 0) return 0;
    auto [it, made] = textures_.try_emplace(t2d->GetInstanceID());
    GpuTexture& gpu = it->second;
    if (made) glGenTextures(1, &gpu.texture);
    if (made || gpu.revision != t2d->revision() || !gpu.owner) {
        gpu.owner = Ptr<Texture>(texture);
        gpu.revision = t2d->revision();
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2d->width(), t2d->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t2d->GetPixels32().data());
        // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without
        // a filter set here the texture would be incomplete and not sample properly.
        const GLint filter = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture->wrapMode));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture->wrapMode));
    }
    return gpu.texture;
}

// Unlike FramebufferFor this creates nothing. It returns 0 if the size has changed since the last
// drawing, because the old pixels no longer fit the texture's dimensions.
GLuint GlResources::ExistingFramebuffer(const RenderTexture& texture) const {
    const auto it = targets_.find(texture.GetInstanceID());
    if (it == targets_.end() || !it->second.owner) return 0;
    const GpuTarget& t = it->second;
    return t.width == texture.width() && t.height == texture.height() ? t.fbo : 0;
}

// Reuses the target while owner and size still match, otherwise replaces it whole. A reused one is
// not bound here, so callers must bind the returned name themselves.
GLuint GlResources::FramebufferFor(RenderTexture& texture) {
    GpuTarget& t = targets_[texture.GetInstanceID()];
    if (t.fbo && t.owner && t.width == texture.width() && t.height == texture.height()) return t.fbo;
    if (t.fbo) Free(t);
    t.owner = Ptr<RenderTexture>(&texture);
    t.width = texture.width();
    t.height = texture.height();
    glGenFramebuffers(1, &t.fbo);
    glGenTextures(1, &t.color);
    glGenRenderbuffers(1, &t.depth);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // The null data only reserves storage; the contents are undefined until a camera clears or
    // draws.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width, t.height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    return t.fbo;
}

// The caller sets the program, uniforms and texture beforehand, and every three vertices form a
// triangle.
void GlResources::DrawStream(const std::vector<GlVertex>& vertices) {
    if (vertices.empty()) return;
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // Giving the buffer new storage on each call lets the driver leave data still in use by
    // earlier draws alone, so several streams per frame can share it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
}

// GL names are freed before the entry is erased, since the entry holds the only copy. Erasing
// returns the next iterator, so the loops advance by hand only for entries they keep.
void GlResources::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner) { ++it; continue; }
        Free(it->second);
        it = meshes_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner) { ++it; continue; }
        glDeleteTextures(1, &it->second.texture);
        it = textures_.erase(it);
    }
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.owner) { ++it; continue; }
        Free(it->second);
        it = targets_.erase(it);
    }
}

}  // namespace engine
