#pragma once
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "modules/FrameEventsInstance.h"
#include "modules/ModuleKitState.h"

namespace Utilities {

class MeshData;

// Draws every enabled MeshData after each frame with one immediate draw; those that interpolate are
// drawn between their last two physics-step poses. Destroyed MeshData leave its lists at once.
class MeshDrawer {
public:
    using TransformData = ModuleKitState::Pose;
    using InterpolateData = ModuleKitState::Poses;

    // Once per run (per world).
    static bool IsInitialized();
    // Subscribes to the frame hub (again when the hub went with its world).
    static void Initialize();
    // The fraction of the physics step that scaled time has run past the last step (not clamped).
    static float InterpolateValue();

    static void OnMeshDataInit(MeshData* data);
    static void OnActiveStateChanged(MeshData* data, bool active);
    static void OnInterpolateStateChanged(MeshData* data, bool interpolate);
    static void OnPhysicsStep();
    static void OnAfterFrame();
    // Drops a MeshData that is going away.
    static void Forget(MeshData* data);

    static bool IsActive(const MeshData* data);
    static const InterpolateData* InterpolationOf(const MeshData* data);

};

}  // namespace Utilities
