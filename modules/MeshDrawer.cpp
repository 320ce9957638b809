/*
 * Draws each enabled MeshData once per AfterFrame event, without renderer components. Its lists
 * live in ModuleKitState: the active objects, their interpolation listeners and the last two
 * physics-step poses of interpolated ones. MeshData events keep the lists current, OnPhysicsStep
 * records poses, and OnAfterFrame blends them by the time since the last step or uses the object's
 * present matrix. Initialize has to run before a MeshData announces itself.
 */
#include "modules/MeshDrawer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Graphics.h"
#include "modules/FrameEvents.h"
#include "modules/MeshData.h"

namespace Utilities {

namespace {
ModuleKitState& S() { return ModuleKitState::Get(); }
}  // namespace

bool MeshDrawer::IsInitialized() { return S().drawerInitialized; }

void MeshDrawer::Initialize() {
    // The creation event is static and its handler works on the current run's lists: heard once.
    static const engine::ListenerId initListener = MeshData::MeshDataInit.AddListener(&MeshDrawer::OnMeshDataInit);
    (void)initListener;
    ModuleKitState& s = S();
    if (!s.drawerInitialized) {
        // Starts the step clock at the present time, so a frame drawn before the first physics
        // step does not measure from zero.
        s.lastStepTime = engine::Time::timeAsDouble();
        s.drawerInitialized = true;
    }
    // Skipped while the recorded hub stands, so each further MeshData that wakes does not add the
    // frame handlers again.
    if (!s.subscribedHub || !FrameEvents::HasInstance()) {
        FrameEvents::AfterFrame.AddListener(&MeshDrawer::OnAfterFrame);
        FrameEvents::PhysicsStep.AddListener(&MeshDrawer::OnPhysicsStep);
        s.subscribedHub = FrameEvents::Instance();
    }
}

// With a step of 0.02, a last step at 1.00 and the time now 1.015, this gives 0.75. It can pass 1
// when a step is late, so OnAfterFrame clamps it.
float MeshDrawer::InterpolateValue() {
    // Scaled time against the time of the last step: physics steps run on scaled time, in bursts.
    return static_cast<float>((engine::Time::timeAsDouble() - S().lastStepTime) / engine::Time::fixedDeltaTime());
}

void MeshDrawer::OnMeshDataInit(MeshData* data) {
    data->ActiveStateChanged.AddListener(data, &MeshDrawer::OnActiveStateChanged);
    // An object that starts enabled raises no change event, so its activation is made by hand
    // here.
    if (data->enabled) OnActiveStateChanged(data, true);
}

// Activating twice is harmless, as both the list and the listener map are checked first.
// Deactivating also drops the stored poses, so a later activation does not sweep in from an old
// place.
void MeshDrawer::OnActiveStateChanged(MeshData* data, bool active) {
    ModuleKitState& s = S();
    if (active) {
        if (!IsActive(data)) s.activeMeshDatas.emplace_back(data);
        if (!s.interpolateListeners.contains(data))
            s.interpolateListeners[data] =
                data->InterpolateStateChanged.AddListener(data, &MeshDrawer::OnInterpolateStateChanged);
    } else {
        if (auto it = s.interpolateListeners.find(data); it != s.interpolateListeners.end()) {
            data->InterpolateStateChanged.RemoveListener(it->second);
            s.interpolateListeners.erase(it);
        }
        std::erase_if(s.activeMeshDatas, [data](const auto& d) { return !d || d.get() == data; });
        s.interpolateDatas.erase(data);
    }
}

// Turning it on needs no work here, because the next physics step creates the entry. Turning it
// off must remove the entry, or the mesh would stay at its last recorded poses.
void MeshDrawer::OnInterpolateStateChanged(MeshData* data, bool interpolate) {
    if (!interpolate) S().interpolateDatas.erase(data);
}

void MeshDrawer::OnPhysicsStep() {
    ModuleKitState& s = S();
    s.lastStepTime = engine::Time::fixedTime();
    // Loops over a copy, so a change to the active list during the loop cannot invalidate the
    // iteration.
    for (const auto& handle : std::vector(s.activeMeshDatas)) {
        MeshData* data = handle.get();
        if (!data || !data->interpolate) continue;
        const TransformData now{data->Position(), data->Rotation()};
        auto it = s.interpolateDatas.find(data);
        if (it == s.interpolateDatas.end()) {
            // The first sample fills both poses, so the mesh stands still until a second step
            // gives it a movement to blend.
            s.interpolateDatas[data] = InterpolateData{now, now};
        } else {
            it->second.Prev = it->second.Curr;
            it->second.Curr = now;
        }
    }
}

void MeshDrawer::OnAfterFrame() {
    ModuleKitState& s = S();
    const float t = engine::Mathf::Clamp01(InterpolateValue());
    for (const auto& handle : std::vector(s.activeMeshDatas)) {
        MeshData* data = handle.get();
        if (!data || !data->mesh) continue;
        engine::Matrix4x4 matrix;
        // An interpolated object without an entry yet, before its first step, is drawn at its
        // present pose.
        if (auto it = s.interpolateDatas.find(data); it != s.interpolateDatas.end()) {
            const InterpolateData& d = it->second;
            // The drawn pose runs from the previous step to the latest one, so it trails the
            // physics by up to a step: x going from 2 to 4 with t = 0.75 is drawn at 3.5. Scale is
            // not blended.
            const engine::Vector3 position = d.Prev.Position + (d.Curr.Position - d.Prev.Position) * t;
            // The engine's blend takes the short way round.
            const engine::Quaternion rotation = engine::Quaternion::Lerp(d.Prev.Rotation, d.Curr.Rotation, t);
            matrix = engine::Matrix4x4::TRS(position, rotation, data->DrawScale());
        } else {
            matrix = data->LocalToWorldMatrix();
        }
        engine::Graphics::DrawMesh(data->mesh.get(), matrix, data->material.get(), data->Layer(), nullptr, 0,
                                   &data->PropertyBlock, data->castShadows, data->receiveShadows,
                                   data->lightProbeUsage);
    }
}

void MeshDrawer::Forget(MeshData* data) {
    ModuleKitState& s = S();
    // The listener id is dropped without RemoveListener, since the event belongs to the object
    // that is being destroyed.
    s.interpolateListeners.erase(data);
    // Handles whose object is already gone are cleared out along with this one.
    std::erase_if(s.activeMeshDatas, [data](const auto& d) { return !d || d.get() == data; });
    s.interpolateDatas.erase(data);
}

bool MeshDrawer::IsActive(const MeshData* data) {
    const auto& active = S().activeMeshDatas;
    return std::any_of(active.begin(), active.end(), [data](const auto& d) { return d.get() == data; });
}

// The result points into the drawer's own map and is valid only while the entry exists; null means
// no step has been recorded for this object.
const MeshDrawer::InterpolateData* MeshDrawer::InterpolationOf(const MeshData* data) {
    const auto& map = S().interpolateDatas;
    auto it = map.find(data);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace Utilities
