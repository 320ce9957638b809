#pragma once
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Utilities {

class DebugDrawer;
class FrameEventsInstance;
class MeshData;

// The module kit's state that lasts for a run (debug logging levels and drawer, the mesh drawer's
// lists), kept by the current world, so a new world starts afresh.
class ModuleKitState : public engine::WorldSystem {
public:
    struct Pose {
        engine::Vector3 Position;
        engine::Quaternion Rotation;
    };
    struct Poses {
        Pose Prev;
        Pose Curr;
    };

    int logingType = 0;
    engine::Ptr<DebugDrawer> debugDrawer;

    bool drawerInitialized = false;
    double lastStepTime = 0.0;
    std::vector<engine::Ptr<MeshData>> activeMeshDatas;
    std::map<const MeshData*, Poses> interpolateDatas;
    std::map<const MeshData*, engine::ListenerId> interpolateListeners;
    engine::Ptr<FrameEventsInstance> subscribedHub;

    // The current world's state; without a world, one kept for calls made outside any world.
    static ModuleKitState& Get();
};

}  // namespace Utilities
