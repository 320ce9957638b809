#include "engine/backend/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {

constexpr const char* kMainVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormal;
uniform vec4 uST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormal * aNormal;
    vUv = aUv * uST.xy + uST.zw;
    vColor = aColor;
    gl_Position = uViewProj * w;
})";

constexpr const char* kMainFs = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uHasTex;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFogMode;
uniform vec3 uFog;
uniform vec3 uFogColor;
uniform vec3 uCamPos;
out vec4 outColor;
void main() {
    vec4 c = uColor * vColor;
    if (uHasTex == 1) c *= texture(uTex, vUv);
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float d = max(dot(n, -uLightDir), 0.0);
        c.rgb *= uAmbient + uLightColor * d;
    }
    if (uFogMode > 0) {
        float dist = length(vWorld - uCamPos);
        float f = 1.0;
        if (uFogMode == 1) f = (uFog.z - dist) / max(uFog.z - uFog.y, 0.0001);
        else if (uFogMode == 2) f = exp(-uFog.x * dist);
        else f = exp(-(uFog.x * dist) * (uFog.x * dist));
        c.rgb = mix(uFogColor, c.rgb, clamp(f, 0.0, 1.0));
    }
    outColor = c;
})";

constexpr const char* kSkyVs = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
})";

constexpr const char* kSkyFs = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 outColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float t = dir.y;
    vec4 c = t >= 0.0 ? mix(uHorizon, uTop, pow(t, 0.5)) : mix(uHorizon, uBottom, pow(-t, 0.5));
    outColor = vec4(c.rgb, 1.0);
})";

}  // namespace

GlRenderer::~GlRenderer() {
    resources_.reset();
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
    if (frameFbo_) glDeleteFramebuffers(1, &frameFbo_);
    if (frameColor_) glDeleteRenderbuffers(1, &frameColor_);
    if (frameDepth_) glDeleteRenderbuffers(1, &frameDepth_);
}

bool GlRenderer::Init(std::string& error) {
    if (!main_.Build(kMainVs, kMainFs, error) || !sky_.Build(kSkyVs, kSkyFs, error)) return false;
    resources_ = std::make_unique<GlResources>();
    glGenVertexArrays(1, &skyVao_);
    glGenFramebuffers(1, &frameFbo_);
    glGenRenderbuffers(1, &frameColor_);
    glGenRenderbuffers(1, &frameDepth_);
    return true;
}

void GlRenderer::BeginFrame(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        glBindRenderbuffer(GL_RENDERBUFFER, frameColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
        glBindRenderbuffer(GL_RENDERBUFFER, frameDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
        glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frameColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frameDepth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    framed_ = true;
}

void GlRenderer::DrawCameras() {
    if (!World::Current()) return;
    auto cameras = Camera::allCameras();
    // Cameras drawing into textures first, so the frame's cameras and the UI can show their images.
    std::stable_partition(cameras.begin(), cameras.end(), [](Camera* c) { return c->targetTexture.get() != nullptr; });
    for (Camera* camera : cameras) DrawCamera(*camera);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    resources_->Sweep();
}

void GlRenderer::DrawCamera(Camera& camera) {
    RenderTexture* target = camera.targetTexture.get();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? resources_->FramebufferFor(*target) : frameFbo_);
    const Rect r = camera.pixelRect();
    if (r.width < 1 || r.height < 1) return;
    const auto x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
    const auto w = static_cast<GLsizei>(r.width), h = static_cast<GLsizei>(r.height);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);

    const Matrix4x4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawSky(viewProj);
            break;
        case CameraClearFlags::SolidColor: {
            const Color c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, target ? c.a : 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }

    main_.Use();
    main_.Set("uViewProj", viewProj);
    main_.Set("uTex", 0);
    const Vector3 camPos = camera.transform()->position();
    main_.Set("uCamPos", camPos);
    const DrawList list = DrawList::Build(camera);
    const DrawLight& light = list.light();
    main_.Set("uLightDir", light.direction);
    main_.Set("uLightColor", Vector3{light.color.r, light.color.g, light.color.b});
    const Color amb = list.ambient();
    main_.Set("uAmbient", Vector3{amb.r, amb.g, amb.b});
    const int fogMode = RenderSettings::fog ? static_cast<int>(RenderSettings::fogMode) : 0;
    main_.Set("uFog", Vector3{RenderSettings::fogDensity, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance});
    const Color fc = RenderSettings::fogColor;
    main_.Set("uFogColor", Vector3{fc.r, fc.g, fc.b});

    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    for (const engine::DrawItem& item : list.opaque()) Submit(item, fogMode);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const engine::DrawItem& item : list.transparent()) Submit(item, fogMode);
    for (const engine::DrawItem& item : list.debugLines()) Submit(item, fogMode);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawSky(const Matrix4x4& viewProjection) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    sky_.Use();
    sky_.Set("uInvViewProj", viewProjection.inverse());
    sky_.Set("uTop", RenderSettings::skyTopColor);
    sky_.Set("uHorizon", RenderSettings::skyHorizonColor);
    sky_.Set("uBottom", RenderSettings::skyBottomColor);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GlRenderer::BindMaterial(const Material* material, const ShaderProperties* block) {
    Color color = material ? material->color() : Color{1, 1, 1, 1};
    Texture* texture = material ? material->mainTexture() : nullptr;
    Vector2 offset = material ? material->mainTextureOffset() : Vector2{0, 0};
    Vector2 scale = material ? material->mainTextureScale() : Vector2{1, 1};
    if (block) {
        if (block->Has(Material::ColorId())) color = block->GetColor(Material::ColorId());
        if (block->Has(Material::MainTexId())) texture = block->GetTexture(Material::MainTexId());
    }
    main_.Set("uColor", color);
    main_.Set("uST", Vector4{scale.x, scale.y, offset.x, offset.y});
    const GLuint tex = resources_->TextureFor(texture);
    main_.Set("uHasTex", tex ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
}

void GlRenderer::Submit(const DrawItem& item, int fogMode) {
    BindMaterial(item.material, item.block);
    if (item.texture) {
        const GLuint tex = resources_->TextureFor(item.texture);
        main_.Set("uHasTex", tex ? 1 : 0);
        main_.Set("uST", Vector4{1, 1, 0, 0});
        glBindTexture(GL_TEXTURE_2D, tex);
    }
    if (item.depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    if (item.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // A mirroring matrix turns the winding over.
        glFrontFace(item.model.determinant() < 0 ? GL_CCW : GL_CW);
    }
    main_.Set("uFogMode", item.fog ? fogMode : 0);
    main_.Set("uLit", item.lit ? 1 : 0);
    main_.Set("uModel", item.model);
    main_.Set3x3("uNormal", item.model.inverse(), true);
    if (item.mesh) {
        const auto* gpu = resources_->MeshFor(*item.mesh);
        if (!gpu || item.subMesh < 0 || item.subMesh >= static_cast<int>(gpu->subMeshes.size())) return;
        const auto [first, count] = gpu->subMeshes[static_cast<std::size_t>(item.subMesh)];
        if (count == 0) return;
        glBindVertexArray(gpu->vao);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(static_cast<std::size_t>(first) * sizeof(unsigned)));
        glBindVertexArray(0);
    } else {
        resources_->DrawStream(item.stream);
    }
}

void GlRenderer::BeginOverlay() {
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    main_.Use();
    main_.Set("uViewProj", Matrix4x4::Ortho(0, static_cast<float>(width_), 0, static_cast<float>(height_), -1, 1));
    main_.Set("uModel", Matrix4x4::identity());
    main_.Set3x3("uNormal", Matrix4x4::identity());
    main_.Set("uLit", 0);
    main_.Set("uFogMode", 0);
    main_.Set("uColor", Color{1, 1, 1, 1});
    main_.Set("uST", Vector4{1, 1, 0, 0});
    main_.Set("uTex", 0);
}

void GlRenderer::DrawOverlay(const std::vector<GlVertex>& triangles, GLuint texture) {
    main_.Set("uHasTex", texture ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    resources_->DrawStream(triangles);
}

void GlRenderer::EndFrame() {
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
}

std::unique_ptr<Texture2D> GlRenderer::ReadFrame() const {
    if (!framed_) return nullptr;
    return ReadFramebuffer(frameFbo_, width_, height_);
}

std::unique_ptr<Texture2D> GlRenderer::ReadTarget(const RenderTexture& texture) const {
    const GLuint fbo = resources_ ? resources_->ExistingFramebuffer(texture) : 0;
    if (!fbo) return nullptr;
    return ReadFramebuffer(fbo, texture.width(), texture.height());
}

std::unique_ptr<Texture2D> GlRenderer::ReadFramebuffer(GLuint fbo, int width, int height) const {
    auto image = std::make_unique<Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
    for (auto& p : pixels) p.a = 255;
    image->SetPixels32(pixels);
    image->Apply();
    return image;
}

}  // namespace engine
