/*
 * Turns the scene, as one camera sees it, into lists of items to draw. Build chooses the light and
 * ambient colour, gathers scene renderers, particles, queued draws and debug lines, and then
 * sorts. Meshes are referred to by pointer, while sprites, lines, particles and debug lines are
 * built into triangles held by the item itself. Items also point at materials, property blocks and
 * source components without owning them, so a list must be used while those are still alive and
 * unmoved.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Debug.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Each layer is one bit: mask 5 (binary 101) shows layers 0 and 2 but not layer 1. A mask of -1
// has all bits set.
bool InMask(const GameObject* go, int mask) { return (mask & (1 << go->layer())) != 0; }

DrawVertex V(Vector3 p, Vector2 uv, Color c) { return DrawVertex{p, {0, 1, 0}, uv, c}; }

// Two triangles that share the diagonal from a to c. The corners must be given in order around the
// edge, or the quad folds over itself.
void Quad(std::vector<DrawVertex>& out, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Built geometry: unlit, blended, seen from both sides.
DrawItem StreamItem(const Component* source) {
    DrawItem item;
    item.lit = false;
    item.transparent = true;
    item.twoSided = true;
    item.source = source;
    return item;
}

}  // namespace

// Decides which list an item joins, and with it the sort direction. A render queue of 0 or more
// settles it alone: 2500 and up is transparent, even if the shader name or alpha says otherwise.
// Below 0, the shader name is tried first and then the colour's alpha. No material counts as
// opaque.
bool DrawList::IsTransparent(const Material* m) {
    if (!m) return false;
    if (m->renderQueue >= 0) return m->renderQueue >= 2500;
    for (const char* word : {"Transparent", "Fade", "Sprite", "Particle"})
        if (m->shader.find(word) != std::string::npos) return true;
    return m->color().a < 0.999f;
}

// Needs an explicit _Cull of 0. A material that never set the property is one-sided.
bool DrawList::IsTwoSided(const Material* m) {
    static const int cull = Shader::PropertyToID("_Cull");
    return m && m->properties().floats().contains(cull) && m->GetFloat(cull) == 0.0f;
}

DrawList DrawList::Build(const Camera& camera) {
    DrawList list;
    if (!World::Current()) return list;
    for (Light* light : FindObjectsOfType<Light>()) {
        if (!light->enabled() || light->type != LightType::Directional) continue;
        list.light_.direction = light->transform()->forward().normalized();
        list.light_.color = light->color * light->intensity;
        // Only the first enabled directional light found is used. If there is none, light_ keeps
        // its initial value.
        break;
    }
    list.ambient_ = RenderSettings::ambientLight * RenderSettings::ambientIntensity;
    list.AddRenderers(camera);
    list.AddParticles(camera);
    list.AddQueuedDraws(camera);
    list.AddDebugLines(camera);
    // Has to follow the gathering steps, because mesh items get their distance only in Sort.
    list.Sort(camera.transform()->position());
    return list;
}

// Looks through the opaque and transparent lists only; debug lines are kept apart and have no
// source.
bool DrawList::Draws(const Component& source) const {
    auto from = [&](const DrawItem& item) { return item.source == &source; };
    return std::any_of(opaque_.begin(), opaque_.end(), from) || std::any_of(transparent_.begin(), transparent_.end(), from);
}

void DrawList::Add(DrawItem item) { (item.transparent ? transparent_ : opaque_).push_back(std::move(item)); }

void DrawList::AddRenderers(const Camera& camera) {
    const int mask = camera.cullingMask;
    const Vector3 camPos = camera.transform()->position();
    const Vector3 camRight = camera.transform()->right();
    auto visible = [&](const Renderer& r) {
        return r.enabled() && r.gameObject()->activeInHierarchy() && InMask(r.gameObject(), mask);
    };
    const auto frustum = GeometryUtility::CalculateFrustumPlanes(camera);
    auto addMesh = [&](Renderer& r, Mesh* mesh) {
        // The frustum test applies to meshes alone. Sprites, lines and particles are added
        // wherever they are.
        if (!mesh || !GeometryUtility::TestPlanesAABB(frustum, r.bounds())) return;
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            if (mesh->GetTriangles(s).empty()) continue;
            DrawItem item;
            item.mesh = mesh;
            item.subMesh = s;
            item.model = r.localToWorldMatrix();
            if (!r.sharedMaterials.empty())
                item.material = r.sharedMaterials[std::min(static_cast<std::size_t>(s), r.sharedMaterials.size() - 1)].get();
            // Holds the address of the renderer's own block, not a copy; null tells that there are
            // no overrides.
            item.block = r.propertyBlock().empty() ? nullptr : &r.propertyBlock();
            item.transparent = IsTransparent(item.material);
            item.twoSided = IsTwoSided(item.material);
            item.source = &r;
            Add(std::move(item));
        }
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
        // Skipping textures of zero width also keeps the division by tw below valid.
        if (!visible(*r) || !tex || tex->width() == 0) continue;
        const Vector2 size = sprite->size();
        const Vector2 piv = sprite->pivot;
        // Places the pivot at the local origin. A sprite of size 2 by 1 with pivot (0.5, 0.5)
        // spans -1..1 and -0.5..0.5.
        float x0 = -piv.x * size.x, x1 = x0 + size.x, y0 = -piv.y * size.y, y1 = y0 + size.y;
        // Swapping the edges while the texture coordinates stay put mirrors the image within the
        // same rectangle. It also reverses the winding, which does no harm because stream items
        // are two-sided.
        if (r->flipX) std::swap(x0, x1);
        if (r->flipY) std::swap(y0, y1);
        const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        // The sprite's rect is in texels: x 32 and width 32 in a texture 128 wide give u from 0.25
        // to 0.5.
        const float u0 = sprite->rect.x / tw, u1 = (sprite->rect.x + sprite->rect.width) / tw;
        const float v0 = sprite->rect.y / th, v1 = (sprite->rect.y + sprite->rect.height) / th;
        DrawItem item = StreamItem(r);
        Quad(item.stream, V({x0, y0, 0}, {u0, v0}, r->color), V({x0, y1, 0}, {u0, v1}, r->color),
             V({x1, y1, 0}, {u1, v1}, r->color), V({x1, y0, 0}, {u1, v0}, r->color));
        item.model = r->localToWorldMatrix();
        item.material = r->sharedMaterial();
        item.texture = tex;
        item.distance = (item.model.GetPosition() - camPos).magnitude();
        Add(std::move(item));
    }

    for (LineRenderer* r : FindObjectsOfType<LineRenderer>()) {
        if (!visible(*r) || r->positions.size() < 2) continue;
        // A copy, so that moving points to world space and closing the loop leave the renderer's
        // own list alone.
        std::vector<Vector3> pts = r->positions;
        if (!r->useWorldSpace)
            for (auto& p : pts) p = r->transform()->TransformPoint(p);
        if (r->loop) pts.push_back(pts.front());
        // The number of segments, at least 1 because shorter lines were skipped. The position t
        // follows the point index, not the length: a loop of three points has four entries here,
        // and t runs 0, 1/3, 2/3, 1.
        const float n = static_cast<float>(pts.size() - 1);
        DrawItem item = StreamItem(r);
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const float t0 = static_cast<float>(i) / n, t1 = static_cast<float>(i + 1) / n;
            const Vector3 dir = pts[i + 1] - pts[i];
            // At right angles to both the segment and the view direction, so the strip turns its
            // flat side to the camera.
            Vector3 side = Vector3::Cross(dir, camPos - pts[i]).normalized();
            // A segment of no length, or one aimed straight at the camera, has no usable cross
            // product. The camera's right gives it a width all the same.
            if (side.sqrMagnitude() < 1e-8f) side = camRight;
            const Vector3 s0 = side * (r->WidthAt(t0) * 0.5f), s1 = side * (r->WidthAt(t1) * 0.5f);
            const Color c0 = r->ColorAt(t0), c1 = r->ColorAt(t1);
            Quad(item.stream, V(pts[i] - s0, {t0, 0}, c0), V(pts[i] + s0, {t0, 1}, c0), V(pts[i + 1] + s1, {t1, 1}, c1),
                 V(pts[i + 1] - s1, {t1, 0}, c1));
        }
        item.material = r->sharedMaterial();
        item.distance = ((pts.front() + pts.back()) * 0.5f - camPos).magnitude();
        Add(std::move(item));
    }
}

void DrawList::AddParticles(const Camera& camera) {
    const Transform* camT = camera.transform();
    const Vector3 camRight = camT->right(), camUp = camT->up();
    for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>()) {
        if (!ps->isActiveAndEnabled() || ps->particles().empty() || !InMask(ps->gameObject(), camera.cullingMask)) continue;
        const bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
        const Matrix4x4& toWorld = ps->transform()->localToWorldMatrix();
        DrawItem item = StreamItem(ps);
        for (const Particle& p : ps->particles()) {
            // Only the centre goes through the transform. The size is applied afterwards along the
            // camera's axes, so the quad faces the camera and the object's scale does not change
            // its size.
            const Vector3 c = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
            const float h = p.startSize * 0.5f;
            const Vector3 rx = camRight * h, uy = camUp * h;
            Quad(item.stream, V(c - rx - uy, {0, 0}, p.color), V(c - rx + uy, {0, 1}, p.color),
                 V(c + rx + uy, {1, 1}, p.color), V(c + rx - uy, {1, 0}, p.color));
        }
        // All particles of a system share one item, so it sorts as a whole by the object's
        // position.
        item.distance = (ps->transform()->position() - camT->position()).magnitude();
        Add(std::move(item));
    }
}

void DrawList::AddQueuedDraws(const Camera& camera) {
    for (const DrawCall& d : RenderSystem::Get().draws()) {
        Mesh* mesh = d.mesh.get();
        if (!mesh || !(camera.cullingMask & (1 << d.layer))) continue;
        // A draw that names no camera is shown by every camera whose mask includes its layer.
        if (d.camera && d.camera.get() != &camera) continue;
        // Queued submesh indices come from the caller, so the range is tested before GetTriangles
        // is asked for one.
        if (d.subMeshIndex < 0 || d.subMeshIndex >= mesh->subMeshCount() || mesh->GetTriangles(d.subMeshIndex).empty()) continue;
        DrawItem item;
        item.mesh = mesh;
        item.subMesh = d.subMeshIndex;
        item.model = d.matrix;
        item.material = d.material.get();
        // Points into the queued draw, which must stay in place while the item is used.
        item.block = d.properties.empty() ? nullptr : &d.properties;
        item.transparent = IsTransparent(item.material);
        item.twoSided = IsTwoSided(item.material);
        Add(std::move(item));
    }
}

void DrawList::AddDebugLines(const Camera& camera) {
    const std::vector<DebugLine>& lines = Debug::lines();
    if (lines.empty()) return;
    const Transform* camT = camera.transform();
    const Vector3 camPos = camT->position();
    // About two pixels wide at any distance.
    const float pixel = camera.orthographic ? 2.0f * camera.orthographicSize / static_cast<float>(std::max(1, camera.pixelHeight()))
                                            : 2.0f * std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f) /
                                                  static_cast<float>(std::max(1, camera.pixelHeight()));
    // All lines are merged into at most two items, one per depth setting, since that setting
    // belongs to the item and not to its vertices.
    DrawItem withDepth = StreamItem(nullptr), overAll = StreamItem(nullptr);
    withDepth.fog = overAll.fog = false;
    overAll.depthTest = false;
    for (const DebugLine& line : lines) {
        const Vector3 dir = line.end - line.start;
        Vector3 side = Vector3::Cross(dir, camPos - line.start).normalized();
        if (side.sqrMagnitude() < 1e-8f) side = camT->right();
        // Each end has its own distance, so a line running away from the camera widens in world
        // space and keeps an even width on screen.
        const float d0 = camera.orthographic ? 1.0f : (line.start - camPos).magnitude();
        const float d1 = camera.orthographic ? 1.0f : (line.end - camPos).magnitude();
        const Vector3 s0 = side * (pixel * d0), s1 = side * (pixel * d1);
        DrawItem& item = line.depthTest ? withDepth : overAll;
        Quad(item.stream, V(line.start - s0, {0, 0}, line.color), V(line.start + s0, {0, 1}, line.color),
             V(line.end + s1, {1, 1}, line.color), V(line.end - s1, {1, 0}, line.color));
    }
    // Lines drawn over everything come last. These items go straight to lines_, which Sort does
    // not touch, so this order holds.
    for (DrawItem* item : {&withDepth, &overAll})
        if (!item->stream.empty()) lines_.push_back(std::move(*item));
}

void DrawList::Sort(const Vector3& cameraPosition) {
    for (auto* items : {&opaque_, &transparent_})
        for (DrawItem& item : *items)
            if (item.mesh) item.distance = (item.model.GetPosition() - cameraPosition).magnitude();
    // Opaque nearest first, so the depth test turns away what they cover before it is shaded.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    // Farthest first, so that nearer surfaces blend over those behind them. Being stable, the sort
    // leaves items at equal distance in the order they were added, which keeps them from changing
    // places between frames.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

}  // namespace engine
