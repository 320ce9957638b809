/*
 * Deforms meshes on the CPU by wrapping the bender's local y axis onto a circular arc.
 * ProjectTargets stores each mesh's unbent vertices, and every LateUpdate recomputes the bent ones
 * from that store, so bends never pile up. SetBendPercent decides how far the vertices move
 * towards the full bend, and auto-straightening drives it over time from a coroutine. The lists
 * meshesToBend, transforms and origVerts are parallel: index i must mean the same mesh in all
 * three. DrawGizmos samples the same arc for display.
 */
#include "modules/MeshBender.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "engine/render/Debug.h"
#include "engine/routines/Routine.h"

namespace Addons::Modules::MeshBender {

ISLE_TYPE(MeshBenderSettings) {
    type.Base<engine::SettingsAsset>()
        .Field("minBendPercent", &MeshBenderSettings::minBendPercent)
        .Field("maxBendPercent", &MeshBenderSettings::maxBendPercent)
        .Field("maxCurvature", &MeshBenderSettings::maxCurvature)
        .Field("bendLength", &MeshBenderSettings::bendLength)
        .Field("initialBendPercent", &MeshBenderSettings::initialBendPercent)
        .Field("bendSegmentsAmount", &MeshBenderSettings::bendSegmentsAmount)
        .Field("showGizmos", &MeshBenderSettings::showGizmos)
        .Field("autoStraighten", &MeshBenderSettings::autoStraighten)
        .Field("straightenTime", &MeshBenderSettings::straightenTime)
        .Field("autoStraightenCurve", &MeshBenderSettings::autoStraightenCurve);
}

ISLE_TYPE(MeshBender) {
    type.Base<engine::Behaviour>()
        .Field("settings", &MeshBender::settings)
        .Field("meshesToBend", &MeshBender::meshesToBend)
        .Method("ProjectTargets", &MeshBender::ProjectTargets)
        .Method("StartAutoStraightening", &MeshBender::StartAutoStraightening)
        .Method("DrawGizmos", &MeshBender::DrawGizmos);
}

// With a straightenTime of 4, an elapsed time of 1 samples the curve at 0.25.
float MeshBenderSettings::GetStraightnessPercent(float elapsed) const {
    return autoStraightenCurve.Evaluate(straightenTime > 0.0f ? elapsed / straightenTime : 1.0f);
}

namespace {

// Where p projects on the line a-b, as a fraction of a-b; 0 for a line of no length.
float PtLineProject(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 ab = b - a;
    const float lengthSq = engine::Vector3::Dot(ab, ab);
    return lengthSq > 0.0f ? engine::Vector3::Dot(p - a, ab) / lengthSq : 0.0f;
}

// The point at arc length t * length on the arc of curvature k from the bender's origin (straight up
// for k = 0), and the arc's normal there (the bender's +x at the start, whatever the sign of k).
void ArcPoint(const engine::Transform* b, float t, float length, float k, engine::Vector3& point,
              engine::Vector3& normal) {
    // The radius below divides by k, so zero curvature needs this straight-line case.
    if (k == 0.0f) {
        point = b->TransformPoint({0.0f, t * length, 0.0f});
        normal = b->TransformDirection({1, 0, 0});
        return;
    }
    // The full length turns by k / PI radians, and r * theta equals t * length, so distances along
    // the axis are kept. With k = PI and length 2, t = 1 gives theta = 1 and r = 2: an arc 2 long.
    const float theta = t * k / engine::Mathf::PI;
    const float r = length * engine::Mathf::PI / k;
    point = b->TransformPoint({r * (std::cos(theta) - 1.0f), r * std::sin(theta), 0.0f});
    normal = b->rotation() * engine::Vector3{r * std::cos(theta), r * std::sin(theta), 0.0f}.normalized();
    // A negative k makes r negative, which turns the vector round; this turns it back to the +x
    // side.
    if (k < 0.0f) normal = -normal;
}

}  // namespace

// The bender's pose for one pass.
struct MeshBender::Frame {
    const engine::Transform* b;
    engine::Vector3 a, e, x, y, zb;
    float length, k;
};

void MeshBender::Awake() {
    // A negative segment count is taken as 0, since the cast to size_t would make it huge.
    const auto n = static_cast<std::size_t>(settings ? std::max(0, settings->bendSegmentsAmount) : 0);
    for (auto* samples : {&origPts, &pts, &normals, &binormals, &tangents}) samples->assign(n, engine::Vector3::zero());
    if (!settings) {
        engine::Log::Warning("MeshBender '" + gameObject()->name() + "' has no settings");
        return;
    }
    SetBendPercent(settings->initialBendPercent, true);
}

// The coroutine calls this with false so that it does not stop itself; true lets a caller's value
// stand instead of being overwritten by the next straightening step.
void MeshBender::SetBendPercent(float value, bool stopAutoStraightening) {
    const float lo = settings ? settings->minBendPercent : 0.0f;
    const float hi = settings ? settings->maxBendPercent : 0.0f;
    // std::clamp needs its lower bound not above the upper, so limits entered in reverse are put
    // in order. Without settings both are 0 and so is the result.
    _bendPercent = std::clamp(value, std::min(lo, hi), std::max(lo, hi));
    if (stopAutoStraightening) {
        StopCoroutine(straightening_);
        straightening_ = {};
    }
}

// Does nothing for an index without stored vertices or for a destroyed filter.
void MeshBender::Restore(std::size_t i) {
    if (i < meshesToBend.size() && i < origVerts.size() && meshesToBend[i]) meshesToBend[i]->mesh()->SetVertices(origVerts[i]);
}

void MeshBender::ProjectTargets() {
    // Bent meshes go back to their shapes first, so a bend is never taken as the unbent shape.
    for (std::size_t i = 0; i < origVerts.size(); ++i) Restore(i);
    transforms.clear();
    origVerts.clear();
    for (const auto& filter : meshesToBend) {
        // A missing filter still gets an entry in both lists, which keeps the indices aligned.
        transforms.emplace_back(filter ? filter->transform() : nullptr);
        origVerts.push_back(filter ? filter->mesh()->vertices() : std::vector<engine::Vector3>{});
    }
}

// The vertices are read as they are now and become the unbent shape, so the mesh should arrive
// unbent.
void MeshBender::AttachObject(engine::MeshFilter* mesh) {
    if (!mesh) return;
    meshesToBend.emplace_back(mesh);
    transforms.emplace_back(mesh->transform());
    origVerts.push_back(mesh->mesh()->vertices());
}

void MeshBender::DetachObject(engine::MeshFilter* mesh) {
    for (std::size_t i = 0; i < meshesToBend.size(); ++i) {
        if (meshesToBend[i].get() != mesh) continue;
        // The shape must be restored before the erasures, while i still finds both the filter and
        // its vertices.
        Restore(i);
        meshesToBend.erase(meshesToBend.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < transforms.size()) transforms.erase(transforms.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < origVerts.size()) origVerts.erase(origVerts.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

// Maps a world point to its fully bent place. The point is split into its nearest spot on the axis
// segment (t) and offsets along the three axes, and the offsets are then laid out again from the
// matching arc point.
engine::Vector3 MeshBender::Bend(const Frame& f, engine::Vector3 p) const {
    // Points beyond either end stay at t = 0 or 1, and vy carries the rest. For an unscaled bender
    // of length 2, a point at height 3 gets t = 1 and vy = 1, so it continues 1 along the tangent
    // at the arc's end.
    const float t = engine::Mathf::Clamp01(PtLineProject(p, f.a, f.e));
    const engine::Vector3 p0 = f.b->TransformPoint({0.0f, t * f.length, 0.0f});
    const float u = PtLineProject(p, p0, p0 + f.x);
    const float vy = PtLineProject(p, p0, p0 + f.y);
    const float w = PtLineProject(p, p0, p0 + f.zb);
    if (f.k == 0.0f) return p0 + f.x * u + f.zb * w + f.y * vy;
    engine::Vector3 q, n;
    ArcPoint(f.b, t, f.length, f.k, q, n);
    // At the start of the arc the normal is +x and zb is -z, and their cross product is +y, the
    // direction of the unbent axis.
    const engine::Vector3 tangent = engine::Vector3::Cross(n, f.zb);
    return q + n * u + f.zb * w + tangent * vy;
}

void MeshBender::Deform() {
    if (!settings) return;
    const engine::Transform* b = transform();
    // The axis ends a and e and the three directions are in world space and the same for every
    // vertex, so they are worked out once per pass.
    const Frame f{b,
                  b->TransformPoint(engine::Vector3::zero()),
                  b->TransformPoint({0.0f, settings->bendLength, 0.0f}),
                  b->TransformDirection({1, 0, 0}),
                  b->TransformDirection({0, 1, 0}),
                  b->TransformDirection({0, 0, -1}),
                  settings->bendLength,
                  settings->maxCurvature};
    // The settings' limits may reach outside 0 to 1, but the blend may not.
    const float amount = engine::Mathf::Clamp01(_bendPercent);
    std::vector<engine::Vector3> bent;
    for (std::size_t i = 0; i < meshesToBend.size() && i < origVerts.size() && i < transforms.size(); ++i) {
        // A destroyed mesh is skipped.
        if (!meshesToBend[i] || !transforms[i]) continue;
        const engine::Transform* ti = transforms[i].get();
        const std::vector<engine::Vector3>& source = origVerts[i];
        bent.resize(source.size());
        for (std::size_t j = 0; j < source.size(); ++j) {
            const engine::Vector3 v = source[j];
            const engine::Vector3 w = Bend(f, ti->TransformPoint(v));
            // The bent point is brought back to the mesh's own space and blended in a straight
            // line: an amount of 0.5 puts the vertex midway between its unbent and fully bent
            // places.
            bent[j] = v + (ti->InverseTransformPoint(w) - v) * amount;
        }
        meshesToBend[i]->mesh()->SetVertices(bent);
    }
}

// Replaces a straightening already under way, so two never drive the bend at once.
void MeshBender::StartAutoStraightening(std::function<void()> onStraightenComplete) {
    StopCoroutine(straightening_);
    engine::Ptr<MeshBender> self(this);
    // The bender and callback are passed as parameters because a coroutine keeps its parameters in
    // its frame, while captures would go with the temporary lambda.
    straightening_ = StartCoroutine([](engine::Ptr<MeshBender> bender, std::function<void()> done) -> engine::Routine {
        if (!bender || !bender->settings) co_return;
        const float total = bender->settings->straightenTime;
        // Starts part-way for a mesh that is already partly straight: a bend of 0.25 with a time
        // of 4 begins at 3, leaving 1 second.
        float elapsed = (1.0f - bender->_bendPercent) * total;
        // The handle is tested again after each wait, since the bender may be destroyed between
        // frames.
        while (bender && elapsed < total) {
            elapsed += engine::Time::deltaTime();
            bender->SetBendPercent(1.0f - bender->settings->GetStraightnessPercent(elapsed), false);
            co_await engine::NextFrame{};
        }
        if (done) done();
    }(self, std::move(onStraightenComplete)));
}

void MeshBender::DrawGizmos() {
    if (!settings || !settings->showGizmos) return;
    const auto n = static_cast<std::size_t>(std::max(0, settings->bendSegmentsAmount));
    // The segment count may have changed since Awake sized the arrays.
    for (auto* samples : {&origPts, &pts, &normals, &binormals, &tangents})
        if (samples->size() != n) samples->assign(n, engine::Vector3::zero());
    const engine::Transform* b = transform();
    const float length = settings->bendLength, k = settings->maxCurvature;
    const engine::Vector3 zb = b->TransformDirection({0, 0, -1});
    for (std::size_t s = 0; s < n; ++s) {
        // Spreads the samples over both ends: five give 0, 0.25, 0.5, 0.75 and 1. A lone sample
        // sits at 0, avoiding a division by zero.
        const float t = n > 1 ? static_cast<float>(s) / static_cast<float>(n - 1) : 0.0f;
        origPts[s] = b->TransformPoint({0.0f, t * length, 0.0f});
        binormals[s] = zb;
        // This is the fully bent arc, whatever the current bend percent.
        ArcPoint(b, t, length, k, pts[s], normals[s]);
        tangents[s] = engine::Vector3::Cross(normals[s], zb);
        const float tick = 0.1f * length;
        engine::Gizmos::SetColor(engine::Color::red());
        engine::Gizmos::DrawLine(pts[s], pts[s] + normals[s] * tick);
        engine::Gizmos::SetColor(engine::Color::green());
        engine::Gizmos::DrawLine(pts[s], pts[s] + tangents[s] * tick);
        engine::Gizmos::SetColor(engine::Color::blue());
        engine::Gizmos::DrawLine(pts[s], pts[s] + binormals[s] * tick);
        if (s > 0) {
            engine::Gizmos::SetColor({1.0f, 1.0f, 1.0f, 0.5f});
            engine::Gizmos::DrawLine(pts[s - 1], pts[s]);
        }
    }
}

}  // namespace Addons::Modules::MeshBender
