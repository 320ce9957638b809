/*
 * Finds the kit's state in the current world, adding it on the first request, or falls back to a
 * static one.
 */
#include "modules/ModuleKitState.h"

#include "engine/core/World.h"

namespace Utilities {

ModuleKitState& ModuleKitState::Get() {
    engine::World* world = engine::World::Current();
    if (!world) {
        static ModuleKitState outside;
        return outside;
    }
    auto* state = world->GetSystem<ModuleKitState>();
    return state ? *state : *world->AddSystem<ModuleKitState>();
}

}  // namespace Utilities
