// Behaviour's routine calls, served by the world's scheduler.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

// The routine runs up to its first wait inside this call, so the returned handle may already be
// done.
Coroutine Behaviour::StartCoroutine(Routine routine) {
    World* w = World::Current();
    if (!w) {
        Log::Error("StartCoroutine on '" + name() + "': there is no world");
        return {};
    }
    return w->routines().Start(*this, std::move(routine));
}

// A handle started by a different behaviour is ignored, because Stop compares host ids.
void Behaviour::StopCoroutine(const Coroutine& handle) {
    if (World* w = World::Current()) w->routines().Stop(*this, handle);
}

void Behaviour::StopAllCoroutines() {
    if (World* w = World::Current()) w->routines().StopAllFor(this);
}

}  // namespace engine
