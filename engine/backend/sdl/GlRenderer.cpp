/*
 * Renders each camera of the current world into an off-screen frame or a render texture, then
 * copies the frame to the window. For each camera, CollectItems flattens meshes, sprites, lines,
 * particles and queued draw calls into one list of Items, which DrawCamera splits into an opaque
 * pass and a sorted blended pass. Nearly everything goes through the one main_ program, whose
 * uniforms and GL state carry over from step to step, so the order of calls matters. Init must
 * succeed first; a frame then runs BeginFrame, DrawCameras, BeginOverlay with its DrawOverlay
 * calls, and EndFrame. The GL context must be current throughout, including during destruction.
 */
#include "engine/backend/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Shared by world geometry and the overlay. uST holds the texture scale in xy and the offset in
// zw: scale 2 with offset 0.5 turns a u of 0.25 into 1.0. The attribute locations must match
// SetLayout in GlResources.cpp.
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

// Tint and texture come first, then light, then fog, so fog also covers lit colour and leaves
// alpha alone. uFog packs density, start and end. In mode 1, with start 10 and end 50, a point 20
// away gets (50 - 20) / 40 = 0.75, so it keeps three quarters of its own colour. The clamp holds
// nearer points at 1 and those past the end at 0.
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

// Builds one triangle from gl_VertexID alone, with corners (-1,-1), (3,-1) and (-1,3). It covers
// the whole viewport without a vertex buffer.
constexpr const char* kSkyVs = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
})";

// Unprojects the pixel on the near and far planes and subtracts, which leaves the view direction
// whatever the camera's position. The square root makes the gradient change fastest near the
// horizon: a dir.y of 0.25 is already halfway to uTop.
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

// Decides which pass an item goes to. An explicit renderQueue settles it alone, so queue 2000 is
// opaque even with a colour alpha of 0.5. Without one, the shader's name is searched, and the
// colour's alpha counts last.
bool IsTransparent(const Material* m) {
    if (!m) return false;
    if (m->renderQueue >= 0) return m->renderQueue >= 2500;
    for (const char* word : {"Transparent", "Fade", "Sprite", "Particle"})
        if (m->shader.find(word) != std::string::npos) return true;
    return m->color().a < 0.999f;
}

// Bit n of the mask stands for layer n, so layer 3 is tested against the value 8.
bool InMask(const GameObject* go, int mask) { return (mask & (1 << go->layer())) != 0; }

// The fixed upward normal only fills the slot, since everything built with this is drawn unlit.
GlVertex V(Vector3 p, Vector2 uv, Color c) { return GlVertex{p, {0, 1, 0}, uv, c}; }

// The corners must go around the outline in order, because the two triangles share the diagonal
// from a to c. Either winding works, as face culling is off when these are drawn.
void Quad(std::vector<GlVertex>& out, const GlVertex& a, const GlVertex& b, const GlVertex& c, const GlVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace

// One draw, in one of two forms: a non-zero vao means an indexed range of a cached mesh, and zero
// means the vertices in stream. The pointers are borrowed from the scene and the draw queue, so an
// Item must not outlive the DrawCamera call that collected it.
struct GlRenderer::Item {
    GLuint vao = 0;
    // Counted in indices, not bytes; DrawItem converts it.
    int first = 0;
    int count = 0;
    std::vector<GlVertex> stream;
    Matrix4x4 model;
    const Material* material = nullptr;
    const ShaderProperties* block = nullptr;
    Texture* texture = nullptr;  // instead of the material's
    bool lit = true;
    bool transparent = false;
    // Needed by items whose vertices are already in world space: their model is the identity, so
    // its origin says nothing about where they are.
    std::optional<Vector3> center;  // for sorting; else the model's origin
    float distance = 0.0f;
};

// The guards mean a renderer that was never initialised makes no delete calls here. The two
// programs are members and go after this body, so the context has to stay current until the whole
// object is gone.
GlRenderer::~GlRenderer() {
    resources_.reset();
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
    if (frameFbo_) glDeleteFramebuffers(1, &frameFbo_);
    if (frameColor_) glDeleteRenderbuffers(1, &frameColor_);
    if (frameDepth_) glDeleteRenderbuffers(1, &frameDepth_);
}

// Both programs are built before anything else is created, so on failure resources_ stays null and
// resources() must not be called.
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
    // A zero-sized window, for example a minimised one, still gets a 1x1 frame, so the storage
    // below is never empty and later divisions by the size hold.
    width = std::max(1, width);
    height = std::max(1, height);
    // Storage is reallocated only when the size changes. The first frame always gets here, because
    // the stored size starts at 0 and the clamped one is at least 1.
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
    // glClear obeys the scissor box, so one left on would clear only part of the frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    framed_ = true;
}

// Without a current world the frame keeps the plain black from BeginFrame.
void GlRenderer::DrawCameras() {
    if (!World::Current()) return;
    auto cameras = Camera::allCameras();
    // Cameras drawing into textures first, so the frame's cameras and the UI can show their images.
    std::stable_partition(cameras.begin(), cameras.end(), [](Camera* c) { return c->targetTexture.get() != nullptr; });
    for (Camera* camera : cameras) DrawCamera(*camera);
    // The last camera may have left a render texture or a small viewport bound, so the whole frame
    // is put back for what follows.
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    // Runs after the last camera, when no Item refers to a cached vertex array any more.
    resources_->Sweep();
}

void GlRenderer::DrawCamera(Camera& camera) {
    RenderTexture* target = camera.targetTexture.get();
    // The framebuffer for a render texture is created on first use here, and again if its size has
    // changed.
    glBindFramebuffer(GL_FRAMEBUFFER, target ? resources_->FramebufferFor(*target) : frameFbo_);
    const Rect r = camera.pixelRect();
    // A rect under one pixel wide or high draws nothing and clears nothing.
    if (r.width < 1 || r.height < 1) return;
    const auto x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
    const auto w = static_cast<GLsizei>(r.width), h = static_cast<GLsizei>(r.height);
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, so the scissor keeps a camera with a partial rect from
    // wiping the rest of its target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // Depth clears are ignored while depth writes are masked off, so this has to come before the
    // switch.
    glDepthMask(GL_TRUE);

    const Matrix4x4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            // Colour needs no clear because the sky covers every pixel of the viewport.
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawSky(viewProj);
            break;
        case CameraClearFlags::SolidColor: {
            const Color c = camera.backgroundColor;
            // A texture keeps the background's alpha so it can be blended later; the window's
            // frame stays opaque.
            glClearColor(c.r, c.g, c.b, target ? c.a : 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }

    // Has to follow the switch, since DrawSky leaves sky_ in use.
    main_.Use();
    main_.Set("uViewProj", viewProj);
    main_.Set("uTex", 0);
    const Vector3 camPos = camera.transform()->position();
    main_.Set("uCamPos", camPos);
    // Only the first enabled directional light counts. Without one the light colour stays black,
    // so lit surfaces show ambient light alone.
    Vector3 lightDir{0, -1, 0};
    Color lightColor{0, 0, 0, 1};
    for (Light* light : FindObjectsOfType<Light>()) {
        if (!light->enabled() || light->type != LightType::Directional) continue;
        lightDir = light->transform()->forward().normalized();
        lightColor = light->color * light->intensity;
        break;
    }
    main_.Set("uLightDir", lightDir);
    main_.Set("uLightColor", Vector3{lightColor.r, lightColor.g, lightColor.b});
    const Color amb = RenderSettings::ambientLight * RenderSettings::ambientIntensity;
    main_.Set("uAmbient", Vector3{amb.r, amb.g, amb.b});
    // The shader works on the enum's integer value: 1 is linear, 2 exponential, any higher value
    // exponential squared, and 0 means no fog.
    main_.Set("uFogMode", RenderSettings::fog ? static_cast<int>(RenderSettings::fogMode) : 0);
    main_.Set("uFog", Vector3{RenderSettings::fogDensity, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance});
    const Color fc = RenderSettings::fogColor;
    main_.Set("uFogColor", Vector3{fc.r, fc.g, fc.b});

    std::vector<Item> items;
    CollectItems(camera, items);
    // Measured to a single point per item, the given center or the model's origin, and used only
    // to sort the transparent pass.
    for (Item& item : items) item.distance = (item.center.value_or(item.model.GetPosition()) - camPos).magnitude();

    // DrawSky turns the depth test off, so it is switched on again here. GL_LEQUAL lets a later
    // draw at exactly the same depth replace an earlier one.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    for (const Item& item : items)
        if (!item.transparent) DrawItem(item);

    // Holds pointers into items, which must not grow or be reordered from here on.
    std::vector<const Item*> transparent;
    for (const Item& item : items)
        if (item.transparent) transparent.push_back(&item);
    // Being stable, the sort leaves items at equal distance in the order they were collected, so
    // they don't swap places between frames for lack of a tie-break.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item* a, const Item* b) { return a->distance > b->distance; });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75. Using the source alpha as factor there too would give only 0.5, which matters when the
    // target is a texture shown later.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items are still hidden by opaque ones but don't write depth, so they can't cut
    // holes in each other.
    glDepthMask(GL_FALSE);
    for (const Item* item : transparent) DrawItem(*item);
    DrawDebugLines(camera);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

// Expects main_ in use with this camera's uViewProj, and blending on with depth writes off, as
// DrawCamera leaves them after the transparent pass.
void GlRenderer::DrawDebugLines(Camera& camera) {
    const std::vector<DebugLine>& lines = Debug::lines();
    if (lines.empty()) return;
    const Transform* camT = camera.transform();
    const Vector3 camPos = camT->position();
    // About two pixels wide at any distance.
    const float pixel = camera.orthographic ? 2.0f * camera.orthographicSize / std::max(1, camera.pixelHeight())
                                            : 2.0f * std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f) /
                                                  static_cast<float>(std::max(1, camera.pixelHeight()));
    // The depth test is set per draw, not per vertex, so the two kinds of line are gathered into
    // separate streams.
    Item withDepth, overAll;
    for (const DebugLine& line : lines) {
        const Vector3 dir = line.end - line.start;
        // Perpendicular to both the line and the view ray, which turns the flat strip towards the
        // camera. A line pointing straight at the camera has no such direction, so the camera's
        // right is used.
        Vector3 side = Vector3::Cross(dir, camPos - line.start).normalized();
        if (side.sqrMagnitude() < 1e-8f) side = camT->right();
        // Widening each end by its own distance cancels perspective; an orthographic view has none
        // to cancel.
        const float d0 = camera.orthographic ? 1.0f : (line.start - camPos).magnitude();
        const float d1 = camera.orthographic ? 1.0f : (line.end - camPos).magnitude();
        const Vector3 s0 = side * (pixel * d0), s1 = side * (pixel * d1);
        Item& item = line.depthTest ? withDepth : overAll;
        Quad(item.stream, V(line.start - s0, {0, 0}, line.color), V(line.start + s0, {0, 1}, line.color),
             V(line.end + s1, {1, 1}, line.color), V(line.end - s1, {1, 0}, line.color));
    }
    // Keeps the lines in their own colour. DrawCamera sets the fog mode again for the next camera.
    main_.Set("uFogMode", 0);
    // The depth-tested lines must be drawn first, because the test stays off once the second batch
    // has disabled it.
    for (Item* item : {&withDepth, &overAll}) {
        if (item->stream.empty()) continue;
        if (item == &overAll) glDisable(GL_DEPTH_TEST);
        item->lit = false;
        item->model = Matrix4x4::identity();
        DrawItem(*item);
    }
    glEnable(GL_DEPTH_TEST);
}

// Leaves the depth test off and sky_ in use; DrawCamera restores both before drawing items.
void GlRenderer::DrawSky(const Matrix4x4& viewProjection) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    sky_.Use();
    sky_.Set("uInvViewProj", viewProjection.inverse());
    sky_.Set("uTop", RenderSettings::skyTopColor);
    sky_.Set("uHorizon", RenderSettings::skyHorizonColor);
    sky_.Set("uBottom", RenderSettings::skyBottomColor);
    // The core profile refuses to draw without a vertex array bound, even though this shader reads
    // no attributes.
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Appends whatever this camera may draw, filtered by layer and active state but not by whether it
// is in view. Mesh data is uploaded on the way through MeshFor, and the order here is the order of
// the opaque pass.
void GlRenderer::CollectItems(Camera& camera, std::vector<Item>& items) {
    const int mask = camera.cullingMask;
    const Transform* camT = camera.transform();
    const Vector3 camPos = camT->position();
    const Vector3 camRight = camT->right();
    const Vector3 camUp = camT->up();

    auto addMesh = [&](Renderer& r, Mesh* mesh) {
        if (!mesh) return;
        const auto* gpu = resources_->MeshFor(*mesh);
        if (!gpu) return;
        for (std::size_t s = 0; s < gpu->subMeshes.size(); ++s) {
            if (gpu->subMeshes[s].second == 0) continue;
            Item item;
            item.vao = gpu->vao;
            item.first = gpu->subMeshes[s].first;
            item.count = gpu->subMeshes[s].second;
            item.model = r.localToWorldMatrix();
            // With fewer materials than submeshes the last one repeats: three submeshes and two
            // materials use 0, 1 and 1. The check for an empty list keeps size() - 1 from wrapping
            // around.
            if (!r.sharedMaterials.empty())
                item.material = r.sharedMaterials[std::min(s, r.sharedMaterials.size() - 1)].get();
            item.block = r.propertyBlock().empty() ? nullptr : &r.propertyBlock();
            item.transparent = IsTransparent(item.material);
            items.push_back(std::move(item));
        }
    };
    auto visible = [&](const Renderer& r) {
        return r.enabled() && r.gameObject()->activeInHierarchy() && InMask(r.gameObject(), mask);
    };

    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
        if (!visible(*r)) continue;
        if (auto* filter = r->gameObject()->GetComponent<MeshFilter>()) addMesh(*r, filter->sharedMesh());
    }
    for (SkinnedMeshRenderer* r : FindObjectsOfType<SkinnedMeshRenderer>())
        if (visible(*r)) addMesh(*r, r->sharedMesh.get());

    for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>()) {
        Sprite* sprite = r->sprite.get();
        Texture2D* tex = sprite ? sprite->texture.get() : nullptr;
        // The width is a divisor for the texture coordinates below, so an empty texture has to be
        // skipped here.
        if (!visible(*r) || !tex || tex->width() == 0) continue;
        const Vector2 size = sprite->size();
        const Vector2 piv = sprite->pivot;
        // The pivot is a fraction of the size: a width of 2 with pivot 0.25 spans -0.5 to 1.5.
        float x0 = -piv.x * size.x, x1 = x0 + size.x, y0 = -piv.y * size.y, y1 = y0 + size.y;
        // Swapping the edges while the texture coordinates stay put mirrors the image.
        if (r->flipX) std::swap(x0, x1);
        if (r->flipY) std::swap(y0, y1);
        const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        // The sprite's rect is in texture pixels: x 64 and width 64 in a texture 256 wide give
        // 0.25 to 0.5.
        const float u0 = sprite->rect.x / tw, u1 = (sprite->rect.x + sprite->rect.width) / tw;
        const float v0 = sprite->rect.y / th, v1 = (sprite->rect.y + sprite->rect.height) / th;
        Item item;
        Quad(item.stream, V({x0, y0, 0}, {u0, v0}, r->color), V({x0, y1, 0}, {u0, v1}, r->color),
             V({x1, y1, 0}, {u1, v1}, r->color), V({x1, y0, 0}, {u1, v0}, r->color));
        item.model = r->localToWorldMatrix();
        item.material = r->sharedMaterial();
        item.texture = tex;
        item.lit = false;
        item.transparent = true;
        items.push_back(std::move(item));
    }

    for (LineRenderer* r : FindObjectsOfType<LineRenderer>()) {
        // Two points are the least that make a segment, which also keeps n below from being zero.
        if (!visible(*r) || r->positions.size() < 2) continue;
        std::vector<Vector3> pts = r->positions;
        if (!r->useWorldSpace)
            for (auto& p : pts) p = r->transform()->TransformPoint(p);
        if (r->loop) pts.push_back(pts.front());
        // The number of segments, counting the closing one of a loop. Three looped points give n =
        // 3 and positions 0, 1/3, 2/3 and 1 for width and colour.
        const float n = static_cast<float>(pts.size() - 1);
        Item item;
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const float t0 = static_cast<float>(i) / n, t1 = static_cast<float>(i + 1) / n;
            const Vector3 dir = pts[i + 1] - pts[i];
            Vector3 side = Vector3::Cross(dir, camPos - pts[i]).normalized();
            if (side.sqrMagnitude() < 1e-8f) side = camRight;
            const Vector3 s0 = side * (r->WidthAt(t0) * 0.5f), s1 = side * (r->WidthAt(t1) * 0.5f);
            const Color c0 = r->ColorAt(t0), c1 = r->ColorAt(t1);
            Quad(item.stream, V(pts[i] - s0, {t0, 0}, c0), V(pts[i] + s0, {t0, 1}, c0), V(pts[i + 1] + s1, {t1, 1}, c1),
                 V(pts[i + 1] - s1, {t1, 0}, c1));
        }
        item.material = r->sharedMaterial();
        item.lit = false;
        item.transparent = true;
        item.model = Matrix4x4::identity();
        item.center = (pts.front() + pts.back()) * 0.5f;
        items.push_back(std::move(item));
    }

    // A whole system becomes one Item, sorted by the system's own position; its particles are
    // drawn in stored order.
    for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>()) {
        if (!ps->isActiveAndEnabled() || ps->particles().empty() || !InMask(ps->gameObject(), mask)) continue;
        const bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
        const Matrix4x4& toWorld = ps->transform()->localToWorldMatrix();
        Item item;
        for (const Particle& p : ps->particles()) {
            // Only local particles need the transform. Both kinds end up in world space, which is
            // why the model is the identity.
            const Vector3 c = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
            const float h = p.startSize * 0.5f;
            // Offsets along the camera's own axes keep every square facing this camera, so the
            // vertices are rebuilt for each camera.
            const Vector3 rx = camRight * h, uy = camUp * h;
            Quad(item.stream, V(c - rx - uy, {0, 0}, p.color), V(c - rx + uy, {0, 1}, p.color),
                 V(c + rx + uy, {1, 1}, p.color), V(c + rx - uy, {1, 0}, p.color));
        }
        item.lit = false;
        item.transparent = true;
        item.model = Matrix4x4::identity();
        item.center = ps->transform()->position();
        items.push_back(std::move(item));
    }

    for (const DrawCall& d : RenderSystem::Get().draws()) {
        Mesh* mesh = d.mesh.get();
        if (!mesh || !(mask & (1 << d.layer))) continue;
        // A call without a camera is drawn by every camera whose mask includes its layer.
        if (d.camera && d.camera.get() != &camera) continue;
        const auto* gpu = resources_->MeshFor(*mesh);
        // The index comes from the caller, so it is checked for both ends before the cast to an
        // unsigned type.
        if (!gpu || d.subMeshIndex < 0 || d.subMeshIndex >= static_cast<int>(gpu->subMeshes.size())) continue;
        Item item;
        item.vao = gpu->vao;
        item.first = gpu->subMeshes[static_cast<std::size_t>(d.subMeshIndex)].first;
        item.count = gpu->subMeshes[static_cast<std::size_t>(d.subMeshIndex)].second;
        item.model = d.matrix;
        item.material = d.material.get();
        item.block = d.properties.empty() ? nullptr : &d.properties;
        item.transparent = IsTransparent(item.material);
        items.push_back(std::move(item));
    }
}

// The block overrides only the colour and main texture it actually holds; tiling still comes from
// the material. With neither, the result is plain white without a texture, tinted by the vertex
// colours.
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
    // Texture name 0 tells the shader to skip sampling.
    main_.Set("uHasTex", tex ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
}

void GlRenderer::DrawItem(const Item& item) {
    BindMaterial(item.material, item.block);
    // Must follow BindMaterial, which has just written the same uniforms. Tiling is reset because
    // the sprite's coordinates already pick out its part of the texture, while the material's
    // colour still applies.
    if (item.texture) {
        const GLuint tex = resources_->TextureFor(item.texture);
        main_.Set("uHasTex", tex ? 1 : 0);
        main_.Set("uST", Vector4{1, 1, 0, 0});
        glBindTexture(GL_TEXTURE_2D, tex);
    }
    main_.Set("uLit", item.lit ? 1 : 0);
    main_.Set("uModel", item.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: a model stretched by 2
    // in x scales the normal's x by 0.5. The shader normalises the length again.
    main_.Set3x3("uNormal", item.model.inverse(), true);
    if (item.vao) {
        glBindVertexArray(item.vao);
        glDrawElements(GL_TRIANGLES, item.count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(item.first) * sizeof(unsigned)));
        glBindVertexArray(0);
    } else {
        resources_->DrawStream(item.stream);
    }
}

// Sets up everything DrawOverlay relies on except the texture. Drawing a camera in between would
// overwrite these uniforms, so this must be called again after one.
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

// Vertices are in pixels and already carry their colour. Texture 0 draws them in that colour
// alone.
void GlRenderer::DrawOverlay(const std::vector<GlVertex>& triangles, GLuint texture) {
    main_.Set("uHasTex", texture ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    resources_->DrawStream(triangles);
}

// The scissor test would clip the blit too, and the earlier steps leave it off. Equal source and
// target sizes make this a one-to-one copy, and the off-screen frame stays intact for ReadFrame.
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
    // A lookup that never creates a framebuffer, so asking for a texture no camera has used gives
    // null rather than an undefined image.
    const GLuint fbo = resources_ ? resources_->ExistingFramebuffer(texture) : 0;
    if (!fbo) return nullptr;
    return ReadFramebuffer(fbo, texture.width(), texture.height());
}

// Waits for the GPU to finish the pending drawing, so it is costly within a frame. Afterwards the
// read binding points at the frame, whatever it was before.
std::unique_ptr<Texture2D> GlRenderer::ReadFramebuffer(GLuint fbo, int width, int height) const {
    auto image = std::make_unique<Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
    // Blending leaves partial alpha in a target, which would make the saved image see-through.
    for (auto& p : pixels) p.a = 255;
    image->SetPixels32(pixels);
    image->Apply();
    return image;
}

}  // namespace engine
